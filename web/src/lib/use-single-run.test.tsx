import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";

import { useSingleRun } from "./use-single-run";

afterEach(cleanup);

function gate() {
  let open: (value: string) => void = () => undefined;
  let fail: (error: Error) => void = () => undefined;
  const promise = new Promise<string>((resolve, reject) => {
    open = resolve;
    fail = reject;
  });
  return { promise, open, fail };
}

describe("useSingleRun", () => {
  it("starts nothing while a run is under way, and runs again once it has ended", async () => {
    const { result } = renderHook(() => useSingleRun());
    const first = gate();
    let calls = 0;
    let firstRun: Promise<string | undefined> = Promise.resolve(undefined);
    act(() => {
      firstRun = result.current.run(() => {
        calls += 1;
        return first.promise;
      });
    });
    expect(result.current.running).toBe(true);
    expect(result.current.isRunning()).toBe(true);
    let second: string | undefined = "not called";
    await act(async () => {
      second = await result.current.run(async () => {
        calls += 1;
        return "second";
      });
    });
    expect(second).toBeUndefined();
    await act(async () => first.open("first"));
    await expect(firstRun).resolves.toBe("first");
    expect(calls).toBe(1);
    expect(result.current.running).toBe(false);
    await act(async () => {
      second = await result.current.run(async () => "again");
    });
    expect(second).toBe("again");
  });

  it("ends the run when the action fails, and passes the failure on", async () => {
    const { result } = renderHook(() => useSingleRun());
    const failing = gate();
    let run: Promise<string | undefined> = Promise.resolve(undefined);
    act(() => {
      run = result.current.run(() => failing.promise);
    });
    await act(async () => {
      failing.fail(new Error("refused"));
      await expect(run).rejects.toThrow("refused");
    });
    expect(result.current.running).toBe(false);
    expect(result.current.isRunning()).toBe(false);
  });
});
