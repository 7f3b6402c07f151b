// The native verdict on one project's declared places against the others',
// asked again whenever `key` changes while `enabled`. Calls may overlap:
// only the reply to the newest call counts, and none after the caller is
// gone or disabled. A failed call leaves no findings.
import { useEffect, useRef, useState } from "react";

import { checkDeclarations } from "../../native/attribution-commands";
import { checkResultsFor, type CheckResults, type DeclaredInput } from "../../native/detection";

const NO_RESULTS: CheckResults = new Map();

// `input` is read when a call starts; `key` says when the input changed
// (compared by content, so lists rebuilt with the same entries start no call).
export function useCheckedDeclarations(ownId: string, input: () => DeclaredInput[], key: string, enabled = true): CheckResults {
  const [results, setResults] = useState<CheckResults>(NO_RESULTS);
  const latest = useRef(0);
  const inputNow = useRef(input);
  inputNow.current = input;

  useEffect(() => {
    if (!enabled) return;
    const call = ++latest.current;
    checkDeclarations(inputNow.current())
      .then((rows) => {
        if (call === latest.current) setResults(checkResultsFor(rows, ownId));
      })
      .catch(() => {
        if (call === latest.current) setResults(NO_RESULTS);
      });
    return () => {
      if (latest.current === call) latest.current += 1;
    };
  }, [enabled, key, ownId]);

  return results;
}
