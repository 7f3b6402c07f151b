// The selected conversation lives in the address (`?c=`): opening one from
// the list pushes an entry, switching between them replaces it, and the back
// step returns to the list.
import { useRef } from "react";
import { useNavigate } from "react-router";

import { backStep, selectionStep } from "../../domains/chat/chat-rules";
import { usePageSearchParams } from "../../lib/page-search-params";

export function useChatAddress() {
  const [params, setParams] = usePageSearchParams();
  const navigate = useNavigate();
  const pushed = useRef(false);
  const selected = params.get("c") ?? "";

  const select = (id: string) => {
    const step = selectionStep(selected, id);
    if (step === "none") return;
    setParams({ c: id }, { replace: step === "replace" });
    if (step === "push") pushed.current = true;
  };
  const back = () => {
    if (backStep(pushed.current) === "history-back") {
      pushed.current = false;
      void navigate(-1);
    } else setParams({}, { replace: true });
  };
  return { selected, select, back };
}
