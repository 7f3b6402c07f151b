// While the detection panel is open: the places this computer has seen,
// read once per opening, and the check of the draft's declarations against
// every other project's, asked again after every edit. Calls may overlap;
// only the reply to the newest call counts, and none once the panel closed.
import { useEffect, useRef, useState } from "react";

import { checkDeclarations, recentPlaces, type RecentPlaces } from "../../../native/attribution-commands";
import { checkResultsFor, NEW_PROJECT_CHECK_ID, type CheckResults, type DeclaredInput } from "../../../native/detection";

const NO_PLACES: RecentPlaces = { apps: [], hosts: [] };
const NO_RESULTS: CheckResults = new Map();

export type DraftDeclarations = { domains: string[]; apps: string[]; keywords: string[] };

export function useDeclarationCheck(open: boolean, draft: DraftDeclarations, projectName: () => string, declaredElsewhere: readonly DeclaredInput[]) {
  const [places, setPlaces] = useState<RecentPlaces>(NO_PLACES);
  const [results, setResults] = useState<CheckResults>(NO_RESULTS);
  const latest = useRef(0);
  const nameOf = useRef(projectName);
  nameOf.current = projectName;

  useEffect(() => {
    if (!open) return;
    let live = true;
    recentPlaces()
      .then((reply) => {
        if (live) setPlaces(reply);
      })
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, [open]);

  // Edits and the other projects' declarations are compared by content, so a
  // list rebuilt with the same entries starts no call.
  const draftKey = JSON.stringify(draft);
  const elsewhereKey = JSON.stringify(declaredElsewhere);
  const draftNow = useRef(draft);
  draftNow.current = draft;
  const elsewhereNow = useRef(declaredElsewhere);
  elsewhereNow.current = declaredElsewhere;

  useEffect(() => {
    if (!open) return;
    const call = ++latest.current;
    const own: DeclaredInput = { project_id: NEW_PROJECT_CHECK_ID, project_name: nameOf.current(), ...draftNow.current };
    checkDeclarations([own, ...elsewhereNow.current])
      .then((rows) => {
        if (call === latest.current) setResults(checkResultsFor(rows, NEW_PROJECT_CHECK_ID));
      })
      .catch(() => {
        if (call === latest.current) setResults(NO_RESULTS);
      });
    // Folding the panel or leaving the step drops a reply still on its way.
    return () => {
      if (latest.current === call) latest.current += 1;
    };
  }, [open, draftKey, elsewhereKey]);

  return { places, results };
}
