import { describe, expect, it } from "vitest";

import { readDeclarationRows, readRecentPlaces } from "./attribution-commands";

describe("replies of the declared-places commands", () => {
  it.each<[string, unknown, unknown]>([
    [
      "programs first, hosts second",
      [[{ value: "code", minutes: 12 }], [{ value: "github.com", minutes: 3.7 }]],
      { apps: [{ value: "code", minutes: 12 }], hosts: [{ value: "github.com", minutes: 3 }] },
    ],
    ["entries without a value and odd minutes", [[{ value: "" }, { minutes: 4 }, { value: "gimp", minutes: -2 }, "x"], null], { apps: [{ value: "gimp", minutes: 0 }], hosts: [] }],
    ["not a list at all", { apps: [] }, { apps: [], hosts: [] }],
  ])("recent places: %s", (_name, reply, expected) => {
    expect(readRecentPlaces(reply)).toEqual(expected);
  });

  it("keeps the check's rows it can read, with the fields the front end uses", () => {
    const rows = readDeclarationRows([
      { project_id: "p", field: "domains", value: "a.com", status: "unseen", code: "unseen", detail: "d", minutes_seen: 0 },
      { project_id: "p", field: "titles", value: "x", status: "ok" },
      { project_id: 7, field: "apps", value: "code" },
      { project_id: "p", field: "keywords", value: "ux" },
      null,
    ]);
    expect(rows).toEqual([
      { project_id: "p", field: "domains", value: "a.com", status: "unseen", code: "unseen", detail: "d" },
      { project_id: "p", field: "keywords", value: "ux", status: "", code: "", detail: "" },
    ]);
    expect(readDeclarationRows("refused")).toEqual([]);
  });
});
