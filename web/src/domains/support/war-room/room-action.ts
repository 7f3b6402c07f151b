// How every war-room action reports: its success text as a toast, or the
// service's message (else a plain fallback) as an error toast; the screen
// stays as it was on a failure.
import { toast } from "../../../ui/toast/toast-store";

export const SOMETHING_WENT_WRONG = "Something went wrong";

export function failureText(error: unknown, fallback = SOMETHING_WENT_WRONG): string {
  const message = error instanceof Error ? error.message.trim() : "";
  return message !== "" ? message : fallback;
}

export async function runRoomAction<R>(run: () => Promise<R>, success: string | ((result: R) => string)): Promise<boolean> {
  try {
    const result = await run();
    toast.success(typeof success === "function" ? success(result) : success);
    return true;
  } catch (error) {
    toast.error(failureText(error));
    return false;
  }
}
