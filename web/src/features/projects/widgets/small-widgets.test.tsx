import { render, renderHook, screen } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";

import "../../../test/cleanup";
import type { Monitor } from "../../../api/records/clients";
import { loadTestTranslations } from "../../../test/test-i18n";
import { MonitorChip, MonitorDot, ProgressBar, progressPercent, useMonitorSummary } from "./small-widgets";

beforeAll(() => loadTestTranslations("en"));

describe("ProgressBar", () => {
  it.each<[number, number, number]>([
    [0, 0, 0],
    [5, 0, 0],
    [5, -3, 0],
    [3, 4, 75],
    [9, 4, 100],
    [-2, 4, 0],
    [Number.NaN, 4, 0],
  ])("value %s of %s fills %s%%", (value, max, expected) => {
    expect(progressPercent(value, max)).toBe(expected);
  });

  it("draws the fill at that width", () => {
    render(<ProgressBar value={9} max={4} tone="amber" />);
    const bar = screen.getByRole("progressbar");
    expect(bar.getAttribute("aria-valuenow")).toBe("100");
    expect((bar.firstElementChild as HTMLElement).style.width).toBe("100%");
    expect(bar.firstElementChild?.className).toContain("bg-amber");
  });
});

describe("monitor summary, dot and chip", () => {
  it.each<[string, Monitor | null, string]>([
    ["none", null, ""],
    ["status only", { status: "ok" }, "Up"],
    ["detail without a since", { status: "failing", detail: "HTTP 502" }, "Failing · HTTP 502"],
    ["an unknown status text", { status: "weird" as Monitor["status"] }, "Not checked"],
    ["since and detail", { status: "ok", since: "2025-03-07T09:05:00", detail: "200 OK" }, "Up · since 7 Mar 2025, 09:05 · 200 OK"],
  ])("%s", (_name, monitor, expected) => {
    const { result } = renderHook(() => useMonitorSummary(monitor));
    expect(result.current).toBe(expected);
  });

  it("draws no dot without a monitor and a dot that reads its summary otherwise", () => {
    const { container } = render(<MonitorDot check={null} />);
    expect(container.textContent).toBe("");
    render(<MonitorDot check={{ status: "failing", detail: "timeout" }} />);
    expect(screen.getByTitle("Failing · timeout").textContent).toBe("Failing · timeout");
  });

  it("names the chip by its label, else its target", () => {
    render(
      <>
        <MonitorChip check={{ status: "ok", label: "Site", target: "https://example.com" }} />
        <MonitorChip check={{ status: "unknown", target: "acme/repo" }} />
      </>,
    );
    expect(screen.getByTitle("Up").textContent).toBe("SiteUp");
    expect(screen.getByTitle("Not checked").textContent).toBe("acme/repoNot checked");
  });
});
