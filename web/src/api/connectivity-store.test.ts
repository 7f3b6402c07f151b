// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { listen } from "../native/bridge";
import {
  applyRemoteConnectivity,
  listenConnectivity,
  markApiReachable,
  markApiUnreachable,
  useConnectivityStore,
} from "./connectivity-store";

let sent: unknown[];
let stop: () => void;

beforeEach(async () => {
  useConnectivityStore.setState({ apiReachable: true, lastOkAt: null, offlineSince: null });
  sent = [];
  stop = await listen("connectivity-changed", (e) => sent.push(e.payload));
});

afterEach(() => {
  stop();
  vi.useRealTimers();
});

describe("the connectivity store", () => {
  it("going offline twice keeps the first offlineSince and tells the other window once", async () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(1_000);
    markApiUnreachable();
    vi.setSystemTime(5_000);
    markApiUnreachable();
    expect(useConnectivityStore.getState()).toMatchObject({ apiReachable: false, offlineSince: 1_000 });
    await vi.waitFor(() => expect(sent).toEqual([{ apiReachable: false }]));

    vi.setSystemTime(9_000);
    markApiReachable();
    expect(useConnectivityStore.getState()).toMatchObject({ apiReachable: true, lastOkAt: 9_000, offlineSince: null });
    await vi.waitFor(() => expect(sent).toHaveLength(2));
  });

  it("takes a change from the other window without sending it back, and ignores its own echo", async () => {
    applyRemoteConnectivity({ apiReachable: false });
    expect(useConnectivityStore.getState().apiReachable).toBe(false);
    applyRemoteConnectivity({ apiReachable: "no" });
    applyRemoteConnectivity(null);
    expect(useConnectivityStore.getState().apiReachable).toBe(false);
    await Promise.resolve();
    expect(sent).toEqual([]);
  });

  it("the listener applies events and stops when removed", async () => {
    const remove = listenConnectivity();
    await Promise.resolve();
    markApiUnreachable();
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    useConnectivityStore.setState({ apiReachable: true });
    remove();
    markApiUnreachable();
    await vi.waitFor(() => expect(sent).toHaveLength(2));
    expect(useConnectivityStore.getState().apiReachable).toBe(false);
  });
});
