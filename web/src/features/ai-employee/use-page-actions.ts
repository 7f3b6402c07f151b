// The AI employee page's own requests: open a chat, pause, resume, rotate
// access and offboard, with their toasts and the two confirmations. A failed
// request shows the text of its AI error code, else the service's message,
// else the action's own fallback.
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { errorMessage } from "../../api/api-error";
import type { AiEmployee } from "../../api/records/ai-employees";
import { entityId, idText } from "../../api/records/identity";
import { useCreateAiThread } from "../../api/resources/communication/chat";
import {
  useOffboardAiEmployee,
  usePauseAiEmployee,
  useResumeAiEmployee,
  useRotateAiMcpGrant,
} from "../../api/resources/people/ai-employees";
import { aiErrorMessageKey } from "../../domains/ai-employees/ai-errors";
import { toast } from "../../ui/toast/toast-store";
import { machineStillRunning } from "./page-derivations";

type Translate = (key: string, options?: Record<string, unknown>) => string;

export function failureText(error: unknown, t: Translate, fallbackKey: string): string {
  const key = aiErrorMessageKey(error);
  return key ? t(key) : errorMessage(error, t(fallbackKey));
}

export type PageActions = ReturnType<typeof usePageActions>;

export function usePageActions(employee: AiEmployee) {
  const { t } = useTranslation(["team", "common"]);
  const navigate = useNavigate();
  const id = entityId(employee);
  const name = employee.name ?? "";
  const [confirming, setConfirming] = useState<"rotate" | "offboard" | null>(null);
  const chat = useCreateAiThread();
  const pause = usePauseAiEmployee();
  const resume = useResumeAiEmployee();
  const rotate = useRotateAiMcpGrant();
  const offboard = useOffboardAiEmployee();
  const failed = (fallbackKey: string) => (error: unknown) => toast.error(failureText(error, t, fallbackKey));

  return {
    confirming,
    openConfirmation: setConfirming,
    closeConfirmation: () => setConfirming(null),
    chatRunning: chat.isPending,
    runStateRunning: pause.isPending || resume.isPending,
    rotateRunning: rotate.isPending,
    offboardRunning: offboard.isPending,
    openChat: () => {
      if (chat.isPending) return;
      chat.mutate(id, {
        onSuccess: (conversation) => {
          const conversationId = idText(conversation?._id) || idText(conversation?.id);
          void navigate(`/chat?c=${encodeURIComponent(conversationId)}`);
        },
        onError: failed("team:aiDetailChatFailed"),
      });
    },
    pause: () => pause.mutate(id, { onSuccess: () => toast.success(t("team:aiDetailPaused", { name })), onError: failed("team:aiDetailStateChangeFailed") }),
    resume: () => resume.mutate(id, { onSuccess: () => toast.success(t("team:aiDetailResumed", { name })), onError: failed("team:aiDetailStateChangeFailed") }),
    rotate: () =>
      rotate.mutate(id, {
        onSuccess: () => toast.success(t("team:aiDetailGrantRotated")),
        onError: failed("team:aiDetailGrantRotateFailed"),
        onSettled: () => setConfirming(null),
      }),
    offboard: () =>
      offboard.mutate(id, {
        onSuccess: (reply) => {
          if (machineStillRunning(reply)) {
            toast.warning(t("common:aiOffboardMachineKept", { name }));
            return;
          }
          toast.success(t("team:aiDetailOffboarded", { name }));
          void navigate("/team");
        },
        onError: failed("team:aiDetailOffboardFailed"),
        onSettled: () => setConfirming(null),
      }),
  };
}
