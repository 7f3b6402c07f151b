import { beforeEach, describe, expect, it } from "vitest";

import { toast, toastFailure, useToastStore } from "./toast-store";

beforeEach(() => useToastStore.setState({ toasts: [] }));

describe("toasts", () => {
  it("a sixth toast pushes out the oldest; the five newest stay in order", () => {
    for (let i = 1; i <= 6; i += 1) toast.info(`message ${i}`);
    expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual([
      "message 2",
      "message 3",
      "message 4",
      "message 5",
      "message 6",
    ]);
  });

  it("carries kind, title and duration, 4000 ms unless given, and a unique id", () => {
    toast.success("Saved");
    toast.error("Failed", "Export", 6000);
    const [saved, failed] = useToastStore.getState().toasts;
    expect(saved).toMatchObject({ message: "Saved", type: "success", duration: 4000 });
    expect(saved).not.toHaveProperty("title");
    expect(failed).toMatchObject({ message: "Failed", title: "Export", type: "error", duration: 6000 });
    expect(saved?.id).toMatch(/^toast-\d+-\d+$/);
    expect(saved?.id).not.toBe(failed?.id);
    useToastStore.getState().removeToast(saved!.id);
    expect(useToastStore.getState().toasts).toEqual([failed]);
  });
});

describe("a failure's toast", () => {
  it.each([
    ["an error with words", new Error("Disk full"), { message: "Disk full", title: "Export failed" }],
    ["an error without words", new Error(""), { message: "Export failed" }],
    ["something not an error", "boom", { message: "Export failed" }],
  ])("%s", (_name, error, shown) => {
    toastFailure(error, "Export failed");
    const [only] = useToastStore.getState().toasts;
    expect(only).toMatchObject({ ...shown, type: "error" });
    if (!("title" in shown)) expect(only).not.toHaveProperty("title");
  });
});
