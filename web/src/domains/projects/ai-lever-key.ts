// Pages word one text differently by which AI levers are on; the variants
// are translations of one key with a suffix chosen here.
import type { AiLevers } from "../../api/resources/communication/approval-requests";

export function aiLeverKey(key: string, levers: Pick<AiLevers, "deciders" | "merges">): string {
  if (levers.deciders) return `${key}${levers.merges ? "R3" : "R3NoMerge"}`;
  if (levers.merges) return `${key}Merges`;
  return key;
}
