// What a failed start of a conversation tells the user.
import type { TFunction } from "i18next";

import { errorMessage } from "../../api/api-error";
import { toast } from "../../ui/toast/toast-store";

export function createFailed(t: TFunction, error: unknown, ownMessage = false) {
  toast.error(ownMessage ? errorMessage(error, t("chat:createFailed")) : t("chat:createFailed"));
}
