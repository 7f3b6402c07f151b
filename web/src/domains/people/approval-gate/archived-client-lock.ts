// The one service refusal that pages turn into a message of their own: a
// project of an archived client cannot move its work back to an active
// status. Anything else gives nothing, and the caller shows its own failure.
import i18next from "i18next";

import { ApiError } from "../../../api/api-error";

export const CLIENT_ARCHIVED_STATUS_LOCKED = "CLIENT_ARCHIVED_STATUS_LOCKED";

export function archivedClientLockMessage(error: unknown): string | undefined {
  const data = error instanceof ApiError ? error.data : (error as { data?: unknown } | null | undefined)?.data;
  if (!data || typeof data !== "object") return undefined;
  if ((data as { code?: unknown }).code !== CLIENT_ARCHIVED_STATUS_LOCKED) return undefined;
  return i18next.t("projects:archivedClientStatusLockedToast");
}
