import { act, renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { useKeptValues, useRecordState } from "./use-kept-values";

type Shown = { id: string; updated_at: string; status: string };

describe("useKeptValues through refetches", () => {
  it("keeps a saved value over refetches of the same stamp and drops it on a new one", () => {
    const { result, rerender } = renderHook(({ record }: { record: Shown }) => useKeptValues(record, record.id, record.updated_at), {
      initialProps: { record: { id: "a", updated_at: "t1", status: "open" } },
    });
    act(() => result.current.keep({ status: "resolved" }));
    expect(result.current.shown.status).toBe("resolved");
    rerender({ record: { id: "a", updated_at: "t1", status: "open" } });
    expect(result.current.shown.status).toBe("resolved");
    rerender({ record: { id: "a", updated_at: "t2", status: "closed" } });
    expect(result.current.shown.status).toBe("closed");
    expect(result.current.kept).toEqual({});
  });

  it("starts afresh on another record, as does the modal's own state", () => {
    const { result, rerender } = renderHook(
      ({ id }: { id: string }) => ({ kept: useKeptValues({ id, updated_at: "t1", status: "open" }, id, "t1"), tab: useRecordState(id, "details") }),
      { initialProps: { id: "a" } },
    );
    act(() => {
      result.current.kept.keep({ status: "escalated" });
      result.current.tab[1]("notes");
    });
    expect([result.current.kept.shown.status, result.current.tab[0]]).toEqual(["escalated", "notes"]);
    rerender({ id: "b" });
    expect([result.current.kept.shown.status, result.current.tab[0]]).toEqual(["open", "details"]);
  });
});
