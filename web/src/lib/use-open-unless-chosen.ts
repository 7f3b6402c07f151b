import { useState } from "react";

import { toggled } from "./toggled";

// Which of a list of sections are open, where nothing chosen means every one
// is open: a view starts fully open, and closing the last open section opens
// them all again.
export function useOpenUnlessChosen(ids: readonly string[]): { open: ReadonlySet<string>; toggle: (id: string) => void } {
  const [chosen, setChosen] = useState<ReadonlySet<string>>(() => new Set());
  const open: ReadonlySet<string> = chosen.size === 0 ? new Set(ids) : chosen;
  return { open, toggle: (id) => setChosen(toggled(open, id)) };
}
