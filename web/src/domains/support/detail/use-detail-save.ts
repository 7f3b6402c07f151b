// The one save step of a support detail modal: the values shown at once,
// one PATCH with the changed fields, a toast either way. A refused save
// shows the service's message (or the text of an assignee refusal) and its
// fields return to the stored values; every other kept value and every
// open editor stay as they are.
import { useCallback } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { toast } from "../../../ui/toast/toast-store";
import { aiAssigneeErrorKey } from "../../ai-employees/support-assignees";
import type { KeptValuesControl } from "./use-kept-values";

export type DetailSaveTexts = { saved: string; failed: string };

export function useSaveFailureText() {
  const { t } = useTranslation("support");
  return useCallback(
    (error: unknown, fallback: string) => {
      const key = aiAssigneeErrorKey(error);
      return key ? t(key) : errorMessage(error, fallback);
    },
    [t],
  );
}

export function useDetailSave<F extends object>(
  send: (body: Record<string, unknown>) => Promise<unknown>,
  kept: Pick<KeptValuesControl<F>, "keep" | "forget">,
  texts: DetailSaveTexts,
) {
  const failureText = useSaveFailureText();
  const { keep, forget } = kept;
  return useCallback(
    (body: Record<string, unknown>, shown: Partial<F> = {}) => {
      keep(shown);
      return send(body).then(
        () => {
          toast.success(texts.saved);
          return true;
        },
        (error: unknown) => {
          forget(Object.keys(shown) as (keyof F)[]);
          toast.error(failureText(error, texts.failed), texts.failed);
          return false;
        },
      );
    },
    [send, keep, forget, texts.saved, texts.failed, failureText],
  );
}
