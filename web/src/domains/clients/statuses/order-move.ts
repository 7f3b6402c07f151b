// Sends the order changes of one move in the clients' settings lists (the
// statuses, the tiers) and tells what did not land: a move that failed in
// part says how far, one that failed whole says so; either way the list is
// read again, since the orders on screen no longer match the service's.
import { toast } from "../../../ui/toast/toast-store";
import { sendOrderPatches, type OrderPatch } from "./status-order";

export type OrderMoveTexts = { partlyFailed: (failed: number) => string; failed: string };

export async function sendOrderMove(
  patches: readonly OrderPatch[],
  send: (patch: OrderPatch) => Promise<unknown>,
  texts: OrderMoveTexts,
  readAgain: () => void,
): Promise<void> {
  const { failed } = await sendOrderPatches(patches, send);
  if (failed === 0) return;
  if (failed < patches.length) toast.error(texts.partlyFailed(failed), texts.failed);
  else toast.error(texts.failed);
  readAgain();
}
