// The draft of a policy dialog and its save: the draft is checked first, a
// problem is shown in the dialog's words and nothing is sent; otherwise its
// body goes to the owner, which keeps the dialog and the draft on a failure.
import { useState } from "react";

export type CheckedDraftRules<D, B> = {
  problemOf: (draft: D) => string | null;
  bodyOf: (draft: D) => B;
  problemText: (problem: string) => string;
  onSave: (body: B) => Promise<void>;
};

export function useCheckedDraft<D, B>(initial: D, { problemOf, bodyOf, problemText, onSave }: CheckedDraftRules<D, B>) {
  const [draft, setDraft] = useState(initial);
  const [problem, setProblem] = useState<string | null>(null);
  const save = () => {
    const found = problemOf(draft);
    setProblem(found ? problemText(found) : null);
    if (!found) void onSave(bodyOf(draft));
  };
  return { draft, setDraft, problem, save };
}
