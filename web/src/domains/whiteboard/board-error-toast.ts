// What a board's error toast says. The service's own message is worth
// showing beside the binding's text; the element limit is the board's own
// check, whose English message only says the binding's text again, so that
// toast says the text alone.
import { errorMessage } from "../../api/api-error";
import type { ErrorKind } from "./engine/engine";

export function boardErrorDetail(error: unknown, kind: ErrorKind): string | null {
  if (kind === "limit") return null;
  return errorMessage(error, "") || null;
}
