// The create steps' common run: the duplicate check (nothing is sent for a
// name the workspace has), busy while the request runs, the success toast,
// or the failure's own message, else the step's failure text.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import { errorMessage } from "../../api/api-error";
import { toast } from "../../ui/toast/toast-store";
import { isDuplicateName, nameTooShort } from "./create-rules";

export type CreateRun<R> = {
  name: string;
  existingNames?: readonly (string | undefined)[];
  duplicateKey?: string;
  request: () => Promise<R>;
  successText: string;
  failureKey: string;
  onCreated: (created: { id: string; name: string }) => void;
};

export function useCreateStep(setBusy: (busy: boolean) => void) {
  const { t } = useTranslation("onboarding");
  return async function create<R extends { _id?: unknown; id?: unknown }>(run: CreateRun<R>): Promise<boolean> {
    const name = run.name.trim();
    if (run.existingNames && run.duplicateKey && isDuplicateName(name, run.existingNames)) {
      toast.error(t(run.duplicateKey, { name }));
      return false;
    }
    setBusy(true);
    try {
      const reply = await run.request();
      run.onCreated({ id: entityId(reply), name });
      toast.success(run.successText);
      return true;
    } catch (error) {
      toast.error(errorMessage(error, t(run.failureKey)));
      return false;
    } finally {
      setBusy(false);
    }
  };
}

// The name a create step asks for: `nameReady` tells whether it may be sent
// and shows the too-short message under the field when it may not.
export function useStepName() {
  const { t } = useTranslation("onboarding");
  const [name, setName] = useState("");
  const [nameError, setNameError] = useState<string | undefined>();
  const nameReady = () => {
    const short = nameTooShort(name);
    setNameError(short ? t("create.nameTooShort") : undefined);
    return !short;
  };
  return { name, setName, nameError, nameReady };
}
