// The display order of a view toggle's options: the remembered order applied
// to the default ids, again whenever the defaults change.
import { useState } from "react";

import { applyToggleOrder } from "./toggle-order";

export type ToggleOrder = { order: string[]; setOrder: (order: string[]) => void; first: string | undefined };

export function useToggleOrder(groupId: string, defaultIds: readonly string[]): ToggleOrder {
  const defaultsKey = defaultIds.join("|");
  const [state, setState] = useState(() => ({ defaultsKey, order: applyToggleOrder(groupId, defaultIds) }));
  let order = state.order;
  if (state.defaultsKey !== defaultsKey) {
    const next = applyToggleOrder(groupId, defaultIds);
    order = next.join("|") === state.order.join("|") ? state.order : next;
    setState({ defaultsKey, order });
  }
  return {
    order,
    setOrder: (next) => setState((s) => ({ ...s, order: next })),
    first: order[0] ?? defaultIds[0],
  };
}
