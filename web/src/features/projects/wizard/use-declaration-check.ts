// While the detection panel is open: the places this computer has seen,
// read once per opening, and the check of the draft's declarations against
// every other project's, asked again after every edit. Calls may overlap;
// only the reply to the newest call counts, and none once the panel closed.
import { useEffect, useState } from "react";

import { recentPlaces, type RecentPlaces } from "../../../native/attribution-commands";
import { NEW_PROJECT_CHECK_ID, type DeclaredInput } from "../../../native/detection";
import { useCheckedDeclarations } from "../use-checked-declarations";

const NO_PLACES: RecentPlaces = { apps: [], hosts: [] };

export type DraftDeclarations = { domains: string[]; apps: string[]; keywords: string[] };

export function useDeclarationCheck(open: boolean, draft: DraftDeclarations, projectName: () => string, declaredElsewhere: readonly DeclaredInput[]) {
  const [places, setPlaces] = useState<RecentPlaces>(NO_PLACES);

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
  // list rebuilt with the same entries starts no call. Folding the panel or
  // leaving the step drops a reply still on its way.
  const key = JSON.stringify([draft, declaredElsewhere]);
  const input = (): DeclaredInput[] => [{ project_id: NEW_PROJECT_CHECK_ID, project_name: projectName(), ...draft }, ...declaredElsewhere];
  const results = useCheckedDeclarations(NEW_PROJECT_CHECK_ID, input, key, open);

  return { places, results };
}
