// Moving a client from one status to another: which status it goes to and
// whether the move archives it, which asks first. Pure.
import type { ClientStatusConfig } from "../../domains/clients/summary/client-configs";
import { findConfigByKey } from "../../domains/clients/summary/client-configs";
import { sortStatusesForDisplay } from "../../ui/selects/status-order";

export type MovePlan =
  | { kind: "ignored" }
  | { kind: "unknownStatus" }
  | { kind: "confirmArchive"; target: ClientStatusConfig }
  | { kind: "send"; target: ClientStatusConfig };

// Only a move into the archived phase from outside it confirms; moves within
// the archived phase or out of it do not.
export function planClientMove(statuses: readonly ClientStatusConfig[], fromKey: string, toKey: string, mayManage: boolean): MovePlan {
  if (!mayManage) return { kind: "ignored" };
  const target = findConfigByKey(statuses, toKey);
  if (!target) return { kind: "unknownStatus" };
  const { phases } = sortStatusesForDisplay(statuses);
  const from = findConfigByKey(statuses, fromKey);
  const fromPhase = from ? phases.get(from.id) : undefined;
  if (phases.get(target.id) === "archived" && fromPhase !== "archived") return { kind: "confirmArchive", target };
  return { kind: "send", target };
}
