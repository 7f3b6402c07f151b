// What a failed start of a conversation tells the user.
import type { TFunction } from "i18next";

import { toast } from "../../ui/toast/toast-store";

export function createFailed(t: TFunction, error: unknown, ownMessage = false) {
  const message = ownMessage && error instanceof Error && error.message ? error.message : t("chat:createFailed");
  toast.error(message);
}
