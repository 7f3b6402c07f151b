// New orders for the custom statuses of an edited status list. System
// statuses keep the order the service holds for them; each run of custom
// statuses between two of them is spread over the gap those two leave, so
// a custom status keeps counting in the zone of the system status it sits
// next to. Shared by the work and the client status managers. Pure.
import { entityId } from "../../api/records/identity";

type OrderedStatus = { _id?: string; id?: string; order?: number; is_system?: boolean };

const orderOf = (status: OrderedStatus | undefined): number =>
  typeof status?.order === "number" && Number.isFinite(status.order) ? status.order : 0;

export function mergeStatusOrder(edited: readonly OrderedStatus[], stored: readonly OrderedStatus[]): Map<string, number> {
  const storedById = new Map(stored.map((s) => [entityId(s), s]));
  // A system status the service does not list counts as order 0.
  const systemOrder = (status: OrderedStatus) => orderOf(storedById.get(entityId(status)));
  const orders = new Map<string, number>();

  let run: OrderedStatus[] = [];
  let previous: number | undefined;
  const place = (next: number | undefined) => {
    const u = run.length;
    run.forEach((status, i) => orders.set(entityId(status), orderInGap(i, u, previous, next)));
    run = [];
  };
  for (const status of edited) {
    if (!status.is_system) {
      run.push(status);
      continue;
    }
    const order = systemOrder(status);
    place(order);
    previous = order;
  }
  place(undefined);
  return orders;
}

// The order of the (i+1)-th of u custom statuses after order p and before q.
function orderInGap(i: number, u: number, p: number | undefined, q: number | undefined): number {
  if (p === undefined && q === undefined) return i;
  if (p === undefined) return (q as number) - u + i;
  if (q === undefined || q - p > u) return p + i + 1;
  const step = (q - p) / (u + 1);
  return p + (i + 1) * step;
}
