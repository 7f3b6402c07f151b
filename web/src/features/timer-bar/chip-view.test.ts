import { describe, expect, it } from "vitest";

import type { PickerEntry } from "../../work-context/build-context";
import { chipView, panelCandidates, type ChipFacts } from "./chip-view";
import { candidateLists, searchLists } from "./picker-filter";

const none: ChipFacts = {
  currentAttribution: null,
  attributionLabel: "",
  attributionSource: "none",
  attributionReason: "",
  attributionSuggestion: null,
  pinChallenge: null,
};
const t = (key: string, values?: Record<string, string>) => (values ? `${key}${JSON.stringify(values)}` : key);
const names = { p1: "Harbor web shop", p2: "Atlas" };
const suggestion = { projectId: "p1", label: "Harbor web shop", candidateIds: ["t1"], altProjectId: "p2", altLabel: "Atlas" };

describe("the attribution chip", () => {
  it.each([
    {
      name: "a challenged pin comes before the credited entity",
      f: { ...none, attributionSource: "pin", attributionLabel: "Checkout", currentAttribution: { level: "task", entityId: "t1", projectId: "p1" }, pinChallenge: { id: "t2", label: "Basket" } },
      want: { kind: "challenge", label: 'attribution.stillOnLabel{"task":"Checkout"}', icon: "question", color: "#B08D57", title: 'attribution.stillOnTooltip{"pinned":"Checkout","rival":"Basket"}' },
      candidates: ["t2", "t1"],
    },
    {
      name: "a pinned task",
      f: { ...none, attributionSource: "pin", attributionLabel: "Checkout", currentAttribution: { level: "task", entityId: "t1", projectId: "p1" } },
      want: { kind: "entity", label: "Checkout", icon: "pin", color: "#C9A765", title: "Checkout\nHarbor web shop" },
      candidates: null,
    },
    {
      name: "a project matched by the program, named from the picker lists",
      f: { ...none, attributionSource: "app", currentAttribution: { level: "project", entityId: null, projectId: "p1" }, attributionReason: "editor title" },
      want: { kind: "entity", label: "Harbor web shop", icon: "app", color: "#2F6B3A", title: "Harbor web shop\neditor title" },
      candidates: null,
    },
    {
      name: "a latched task is dimmed",
      f: { ...none, attributionSource: "latch", attributionLabel: "Checkout", currentAttribution: { level: "task", entityId: "t1", projectId: "p9" } },
      want: { kind: "entity", icon: "target", dimmed: true, title: "Checkout" },
      candidates: null,
    },
    {
      name: "a suggestion with an alternative",
      f: { ...none, attributionSource: "suggest", attributionSuggestion: suggestion, attributionReason: "keyword" },
      want: { kind: "suggestion", label: 'attribution.suggestLabel{"scope":"Harbor web shop / Atlas"}', icon: "question", title: 'attribution.suggestTooltip{"scope":"Harbor web shop / Atlas"}\nkeyword' },
      candidates: ["t1"],
    },
    {
      name: "nothing",
      f: none,
      want: { kind: "nothing", label: null, icon: "dashed", color: null, title: "attribution.tooltipNoTask" },
      candidates: null,
    },
  ] as Array<{ name: string; f: ChipFacts; want: object; candidates: string[] | null }>)("$name", ({ f, want, candidates }) => {
    expect(chipView(f, names, false, t)).toMatchObject(want);
    expect(panelCandidates(f)).toEqual(candidates);
  });

  it("says it is thinking only when nothing shows", () => {
    expect(chipView(none, names, true, t).title).toBe("attribution.thinkingTooltip");
  });
});

const entry = (id: string, title: string, over: Partial<PickerEntry> = {}): PickerEntry => ({
  id,
  title,
  projectId: "p1",
  projectName: "Harbor web shop",
  entityType: "task",
  parentTitle: "",
  ...over,
});

describe("the task panel's lists", () => {
  const all = {
    tasks: [entry("t1", "Design the checkout flow"), entry("t2", "Basket page review", { projectId: "p2", projectName: "Atlas" })],
    subtasks: [entry("s1", "Copy for the basket", { entityType: "subtask", parentTitle: "Basket page review" })],
  };

  it("narrows to the candidates, and shows everything when none of them is an entry", () => {
    expect(candidateLists(all, ["t2", "s1"])).toEqual({ tasks: [all.tasks[1]], subtasks: all.subtasks });
    expect(candidateLists(all, ["gone"])).toBe(all);
    expect(candidateLists(all, [])).toBe(all);
    expect(candidateLists(all, null)).toBe(all);
  });

  it.each([
    ["  CHECKOUT ", ["t1"], []],
    ["atlas", ["t2"], []],
    ["basket page", ["t2"], ["s1"]],
    ["", ["t1", "t2"], ["s1"]],
    ["nothing like it", [], []],
  ])("searching %j keeps tasks %j and subtasks %j", (search, tasks, subtasks) => {
    const shown = searchLists(all, search);
    expect(shown.tasks.map((e) => e.id)).toEqual(tasks);
    expect(shown.subtasks.map((e) => e.id)).toEqual(subtasks);
  });
});
