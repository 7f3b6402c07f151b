import { act, renderHook } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";

import "../../../test/cleanup";
import { useToastStore } from "../../../ui/toast/toast-store";
import { useRecordListEditing } from "./record-list-editing";

type Row = { id?: string; name: string };

const TOASTS = {
  created: ["created", "t"],
  updated: ["updated", "t"],
  deleted: ["deleted", "t"],
  createFailed: ["create failed", "t"],
  updateFailed: ["update failed", "t"],
  deleteFailed: ["delete failed", "t"],
} as const satisfies Record<string, [string, string]>;

function setUp(refuse: boolean) {
  const calls: string[] = [];
  const answer = (line: string) => {
    calls.push(line);
    return refuse ? Promise.reject(new Error("refused")) : Promise.resolve({});
  };
  const hook = renderHook(() =>
    useRecordListEditing<Row, string>({
      draftOf: (record) => record?.name ?? "",
      create: { mutateAsync: (body) => answer(`create ${JSON.stringify(body)}`), isPending: false },
      update: { mutateAsync: ({ id, data }) => answer(`update ${id} ${JSON.stringify(data)}`), isPending: false },
      remove: { mutateAsync: (id) => answer(`remove ${id}`), isPending: false },
      toasts: { ...TOASTS },
    }),
  );
  return { calls, hook };
}
const toastTexts = () => useToastStore.getState().toasts.map((t) => `${t.type}: ${t.message}`);
const settle = () => act(async () => await new Promise((resolve) => setTimeout(resolve, 0)));

beforeEach(() => useToastStore.setState({ toasts: [] }));

describe("a settings list's dialog", () => {
  const cases = [
    { what: "a new record, saved", record: null, refuse: false, call: 'create {"name":"A"}', open: false, toast: "success: created" },
    { what: "a new record, refused", record: null, refuse: true, call: 'create {"name":"A"}', open: true, toast: "error: create failed" },
    { what: "a stored record, saved", record: { id: "r1", name: "Old" }, refuse: false, call: 'update r1 {"name":"A"}', open: false, toast: "success: updated" },
    { what: "a stored record, refused", record: { id: "r1", name: "Old" }, refuse: true, call: 'update r1 {"name":"A"}', open: true, toast: "error: update failed" },
  ];
  it.each(cases)("$what: one request, the dialog closed only once saved, its draft kept otherwise", async ({ record, refuse, call, open, toast }) => {
    const { calls, hook } = setUp(refuse);
    act(() => hook.result.current.open(record));
    expect(hook.result.current.editing).toEqual({ record, draft: record?.name ?? "" });
    await act(() => hook.result.current.save({ name: "A" }));
    expect(calls).toEqual([call]);
    expect(hook.result.current.editing !== null).toBe(open);
    if (open) expect(hook.result.current.editing?.draft).toBe(record?.name ?? "");
    expect(toastTexts()).toEqual([toast]);
  });
});

describe("a settings list's delete", () => {
  it.each([
    { refuse: false, toast: "success: deleted" },
    { refuse: true, toast: "error: delete failed" },
  ])("asked, confirmed and reported (refused: $refuse)", async ({ refuse, toast }) => {
    const { calls, hook } = setUp(refuse);
    act(() => hook.result.current.askDelete("r2"));
    expect(hook.result.current.deleting).toBe("r2");
    act(() => hook.result.current.confirmDelete());
    await settle();
    expect(calls).toEqual(["remove r2"]);
    expect(toastTexts()).toEqual([toast]);
  });

  it("a row without an id asks nothing and a cancelled question sends nothing", () => {
    const { calls, hook } = setUp(false);
    act(() => hook.result.current.askDelete(undefined));
    expect(hook.result.current.deleting).toBeNull();
    act(() => hook.result.current.askDelete("r2"));
    act(() => hook.result.current.cancelDelete());
    act(() => hook.result.current.confirmDelete());
    expect(calls).toEqual([]);
  });
});
