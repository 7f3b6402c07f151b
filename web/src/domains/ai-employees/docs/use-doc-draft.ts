// A draft that starts from the saved text and starts over whenever the
// saved text, its version or the document it belongs to changes, so a save
// or a change from elsewhere becomes the new starting point.
import { useState } from "react";

export function useDocDraft(saved: string, identity: string): [string, (text: string) => void] {
  const key = `${identity}\u0000${saved}`;
  const [state, setState] = useState({ key, draft: saved });
  if (state.key !== key) setState({ key, draft: saved });
  const draft = state.key === key ? state.draft : saved;
  return [draft, (text: string) => setState({ key, draft: text })];
}
