// An AI employee document with 1,000 versions in jsdom: opening its history
// (the click on "History" through the drawn list of versions). Run with `npm run bench`;
// the goal is under 100 ms.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render } from "@testing-library/react";
import { bench, describe } from "vitest";

import { aiEmployeeKeys } from "../src/api/resources/people/ai-employees";
import { AiDocEditor } from "../src/domains/ai-employees/docs/ai-doc-editor";
import { loadTestTranslations } from "../src/test/test-i18n";

await loadTestTranslations("en");

const start = Date.parse("2026-01-01T09:00:00Z");
const versions = Array.from({ length: 1000 }, (_, i) => ({
  version: 1000 - i,
  body: `# Vega\n\nVersion ${1000 - i} of the soul, with a few lines of text.\nAnd one more.`,
  updated_at: new Date(start + (1000 - i) * 3_600_000).toISOString(),
}));
const doc = { kind: "soul", name: "soul", version: 1000, body: versions[0]!.body, updated_at: versions[0]!.updated_at };

function renderEditor() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity } } });
  client.setQueryData(aiEmployeeKeys.docVersions("a1", "soul", "soul"), versions);
  return render(
    <QueryClientProvider client={client}>
      <AiDocEditor employeeId="a1" kind="soul" name="soul" doc={doc} canManage label="Soul" />
    </QueryClientProvider>,
  );
}

// Each round draws the editor afresh, so the figure holds the editor's own
// drawing too, a little more than the opening alone.
describe("document history, 1,000 versions", () => {
  bench(
    "draw the editor and open the history",
    () => {
      const view = renderEditor();
      act(() => {
        fireEvent.click(view.getByText("History"));
      });
      view.getByText("v1000");
      view.unmount();
    },
    { iterations: 20, warmupIterations: 3 },
  );
});
