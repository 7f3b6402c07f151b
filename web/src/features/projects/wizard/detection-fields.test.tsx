import { act, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import type { DeclarationCheckRow, DeclaredInput, RecentPlaces } from "../../../native/attribution-places";
import { DetectionFields } from "./detection-fields";
import { openedWizardState, type WizardState, type WizardUpdate } from "./wizard-state";

type Pending = { projects: DeclaredInput[]; resolve: (rows: DeclarationCheckRow[]) => void; reject: (error: Error) => void };

const native = vi.hoisted(() => ({
  calls: [] as Pending[],
  places: Promise.resolve({ apps: [], hosts: [] }) as Promise<RecentPlaces>,
  placeReads: 0,
}));

vi.mock("../../../native/attribution-commands", () => ({
  recentPlaces: () => {
    native.placeReads += 1;
    return native.places;
  },
  checkDeclarations: (projects: DeclaredInput[]) =>
    new Promise<DeclarationCheckRow[]>((resolve, reject) => native.calls.push({ projects, resolve, reject })),
}));

beforeAll(() => loadTestTranslations("en"));
beforeEach(() => {
  native.calls = [];
  native.placeReads = 0;
  native.places = Promise.resolve({ apps: [{ value: "Editor", minutes: 12 }], hosts: [{ value: "github.com", minutes: 40 }, { value: "docs.example", minutes: 3 }] });
});

const row = (over: Partial<DeclarationCheckRow>): DeclarationCheckRow => ({ project_id: "__wizard_draft__", field: "domains", value: "a.com", status: "unseen", code: "unseen", detail: "", ...over });
const elsewhere: DeclaredInput[] = [{ project_id: "p1", project_name: "Harbor shop", domains: ["b.com"], apps: [], keywords: [] }];

function show(fields: Partial<WizardState> = {}) {
  const seen = {} as { state: WizardState; update: WizardUpdate };
  function Panel() {
    const [state, setState] = useState<WizardState>(() => ({ ...openedWizardState("EUR"), show_detection: true, ...fields }));
    const update: WizardUpdate = (field, value) => setState((s) => ({ ...s, [field]: value }));
    seen.state = state;
    seen.update = update;
    return <DetectionFields state={state} update={update} declaredElsewhere={elsewhere} />;
  }
  render(<Panel />);
  return seen;
}

const settle = () => act(async () => undefined);

describe("the detection panel", () => {
  it("checks the draft first, under its own id and name, then the projects that declare anything", async () => {
    show({ name: "  " });
    await settle();
    expect(native.calls).toHaveLength(1);
    expect(native.calls[0]!.projects).toEqual([{ project_id: "__wizard_draft__", project_name: "Untitled", domains: [], apps: [], keywords: [] }, ...elsewhere]);
  });

  it("counts only the reply to the newest call", async () => {
    show();
    await settle();
    const websites = screen.getByLabelText("Websites");
    fireEvent.change(websites, { target: { value: "a.com" } });
    fireEvent.change(websites, { target: { value: "a.com, b.com" } });
    expect(native.calls.map((c) => c.projects[0]!.domains)).toEqual([[], ["a.com"], ["a.com", "b.com"]]);
    await act(async () => native.calls[2]!.resolve([row({ value: "b.com", status: "ambiguous", code: "ambiguous", detail: "Harbor shop" })]));
    await act(async () => native.calls[1]!.resolve([row({ value: "a.com" })]));
    expect(screen.getByText(/also declared on Harbor shop/)).toBeInTheDocument();
    expect(screen.queryByText(/not seen on this computer yet/)).not.toBeInTheDocument();
  });

  it("drops a reply that arrives after the panel was folded, and checks again when unfolded", async () => {
    const seen = show({ declared_domains: "a.com" });
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Detection signals" }));
    await act(async () => native.calls[0]!.resolve([row({})]));
    expect(seen.state.show_detection).toBe(false);
    fireEvent.click(screen.getByRole("button", { name: "Detection signals" }));
    await settle();
    expect(native.calls).toHaveLength(2);
    expect(native.placeReads).toBe(2);
    expect(screen.queryByText(/not seen on this computer yet/)).not.toBeInTheDocument();
    await act(async () => native.calls[1]!.resolve([row({})]));
    expect(screen.getByText(/not seen on this computer yet/)).toBeInTheDocument();
  });

  it("clears every finding when the check fails", async () => {
    show({ declared_domains: "a.com" });
    await settle();
    await act(async () => native.calls[0]!.resolve([row({ code: "weird_new_code", status: "inert", detail: "the native side's own words" })]));
    expect(screen.getByText(/the native side's own words/)).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText("Websites"), { target: { value: "a.com, c.com" } });
    await act(async () => native.calls[1]!.reject(new Error("monitor not running")));
    expect(screen.queryByText(/the native side's own words/)).not.toBeInTheDocument();
  });

  it("a change of the project name alone starts no call", async () => {
    const seen = show({ name: "Shop" });
    await settle();
    act(() => seen.update("name", "Shop two"));
    await settle();
    expect(native.calls).toHaveLength(1);
    fireEvent.change(screen.getByLabelText("Keywords"), { target: { value: "checkout" } });
    expect(native.calls[1]!.projects[0]!.project_name).toBe("Shop two");
  });

  it("offers seen places not yet declared, and a click adds one without doubling the comma", async () => {
    const seen = show({ declared_apps: "editor" });
    await settle();
    expect(screen.queryByRole("button", { name: "Editor" })).not.toBeInTheDocument();
    fireEvent.change(screen.getByLabelText("Websites"), { target: { value: "a.com, " } });
    fireEvent.click(screen.getByRole("button", { name: "github.com" }));
    expect(seen.state.declared_domains).toBe("a.com, github.com");
    expect(screen.getByRole("button", { name: "docs.example" })).toHaveAttribute("title", "3 min recorded");
  });

  it("shows the number of entries while folded", async () => {
    show({ show_detection: false, declared_domains: "a.com, b.com", declared_keywords: "menu" });
    await settle();
    expect(screen.getByTestId("detection-count")).toHaveTextContent("3");
    expect(native.calls).toHaveLength(0);
    expect(native.placeReads).toBe(0);
  });
});
