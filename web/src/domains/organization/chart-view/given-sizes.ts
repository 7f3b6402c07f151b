// The canvas measures every node it draws once, to learn its size and where
// its anchors are, and hands each node new internals from the measure, so
// every node draws again before the first paint. The chart's nodes come
// with their sizes from the layout and carry no anchors, so that measure
// finds nothing new: it is passed on only for a node whose drawn size is
// not the one it was given.
import type { ReactFlowState, useStoreApi } from "@xyflow/react";

type Store = ReturnType<typeof useStoreApi>;
type Updates = Parameters<ReactFlowState["updateNodeInternals"]>[0];

const same = (drawn: number, given: number | undefined) => given !== undefined && Math.abs(drawn - given) < 1;

export function keepGivenSizes(store: Store): void {
  const measure = store.getState().updateNodeInternals;
  store.setState({
    updateNodeInternals: (updates, params) => {
      const { nodeLookup } = store.getState();
      const changed: Updates = new Map();
      for (const [id, update] of updates) {
        const node = nodeLookup.get(id);
        const drawn = update.nodeElement;
        if (!node || node.hidden || !same(drawn.offsetWidth, node.measured.width) || !same(drawn.offsetHeight, node.measured.height)) changed.set(id, update);
      }
      if (changed.size > 0) measure(changed, params);
    },
  });
}
