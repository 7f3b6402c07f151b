import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, installFakeHttp, type FakeHttp } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { useConnectivityStore } from "../../api/connectivity-store";
import { OfflineGate } from "./offline-gate";
import { probeApi } from "./probe";

vi.setConfig({ testTimeout: 20_000 });

let http: FakeHttp;

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  useConnectivityStore.setState({ apiReachable: true, lastOkAt: null, offlineSince: null });
});

afterEach(() => http.restore());

describe("probing the service", () => {
  it.each([
    { what: "an answer", reply: () => envelope({ unix_ms: 1 }), reachable: true },
    { what: "a 500", reply: () => ({ status: 500, body: { message: "boom" } }), reachable: true },
    { what: "a 404", reply: () => ({ status: 404, body: {} }), reachable: true },
  ])("counts $what as reachable", async ({ reply, reachable }) => {
    useConnectivityStore.setState({ apiReachable: false, offlineSince: 5 });
    http = installFakeHttp(reply);
    expect(await probeApi()).toBe(reachable);
    expect(useConnectivityStore.getState().apiReachable).toBe(true);
    expect(http.requests.map((r) => `${r.method} ${r.path}`)).toEqual(["GET /api/v1/time/now"]);
  });

  it("counts a connection nobody answers as unreachable, and never throws", async () => {
    http = installFakeHttp(() => envelope(null));
    http.failTransport("connection refused");
    expect(await probeApi()).toBe(false);
    expect(useConnectivityStore.getState().apiReachable).toBe(false);
  });
});

describe("the offline gate", () => {
  it("is absent while the service answers", () => {
    http = installFakeHttp(() => envelope(null));
    render(<OfflineGate />);
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("retries once per press, shows it is checking, and stays with the same start while the service is still down", async () => {
    let release: () => void = () => undefined;
    const slow = new Promise<void>((resolve) => (release = resolve));
    http = installFakeHttp(async () => {
      await slow;
      throw new Error("error sending request: connection refused");
    });
    const offlineSince = Date.now() - 5 * 60_000;
    useConnectivityStore.setState({ apiReachable: false, offlineSince });

    const user = userEvent.setup();
    render(<OfflineGate />);
    expect(screen.getByRole("heading", { name: "You're offline" })).toBeInTheDocument();
    expect(screen.getByText("Offline for 5 minutes")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findByRole("button", { name: "Checking…" })).toBeDisabled();
    await act(async () => {
      release();
      await slow;
    });
    await screen.findByRole("button", { name: "Try again" });
    expect(http.requests).toHaveLength(1);
    expect(useConnectivityStore.getState().offlineSince).toBe(offlineSince);
    expect(screen.getByText("Offline for 5 minutes")).toBeInTheDocument();
  });

  it("leaves once a probe reaches the service", async () => {
    http = installFakeHttp(() => envelope({ unix_ms: 1 }));
    useConnectivityStore.setState({ apiReachable: false, offlineSince: Date.now() });
    const user = userEvent.setup();
    render(<OfflineGate />);
    await user.click(screen.getByRole("button", { name: "Try again" }));
    await vi.waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
  });
});
