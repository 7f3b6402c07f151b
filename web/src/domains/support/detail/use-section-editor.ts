// The inline editing of a detail modal's sections: at most one section is
// open, with drafts copied from the shown values when it opens. Save hands
// the drafts back and closes; Cancel only closes. Another record closes it.
import { useCallback } from "react";

import { useRecordState } from "./use-kept-values";

export type SectionEditor<S extends string, D> = {
  editing: S | null;
  drafts: D;
  start: (section: S, drafts: D) => void;
  update: (patch: Partial<D>) => void;
  cancel: () => void;
  finish: () => D;
};

export function useSectionEditor<S extends string, D extends object>(recordId: string | null, empty: D): SectionEditor<S, D> {
  const [state, setState] = useRecordState<{ editing: S | null; drafts: D }>(recordId, { editing: null, drafts: empty });
  const start = useCallback((section: S, drafts: D) => setState({ editing: section, drafts }), [setState]);
  const update = useCallback((patch: Partial<D>) => setState((s) => ({ ...s, drafts: { ...s.drafts, ...patch } })), [setState]);
  const cancel = useCallback(() => setState((s) => ({ ...s, editing: null })), [setState]);
  const finish = () => {
    setState((s) => ({ ...s, editing: null }));
    return state.drafts;
  };
  return { editing: state.editing, drafts: state.drafts, start, update, cancel, finish };
}
