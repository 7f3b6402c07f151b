// The platform's own yes-or-no question, in place of the page's. A question
// that cannot be asked counts as no, so nothing it guards goes ahead.
import { invoke } from "./bridge";

export async function confirmOnPlatform(message: string, title?: string): Promise<boolean> {
  try {
    const answer = await invoke<unknown>("plugin:dialog|confirm", { message, title, kind: "warning" });
    return answer === true;
  } catch {
    return false;
  }
}
