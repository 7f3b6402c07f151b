// The create steps' common run: the duplicate check (nothing is sent for a
// name the workspace has), busy while the request runs, the success toast,
// or the failure's own message, else the step's failure text.
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import { errorMessage } from "../../api/api-error";
import { toast } from "../../ui/toast/toast-store";
import { isDuplicateName } from "./create-rules";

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
