import { fireEvent, render, screen, within } from "@testing-library/react";
import { beforeAll, describe, expect, it } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { buildShiftSegments, type ShiftBreak } from "./breaks";
import { shiftColorStyle } from "./shift-colors";
import { ShiftTimelineBar } from "./shift-timeline-bar";
import { timelineGeometry } from "./shift-timeline";

beforeAll(() => loadTestTranslations("en"));

const t = (key: string) => ({ segmentWork: "Work", segmentBreak: "Break", segmentLunch: "Lunch", segmentRest: "Rest" })[key] ?? key;
const lunch = (start_time: string, duration_minutes = 30): ShiftBreak => ({ start_time, duration_minutes, label: "Lunch" });
const round = (n: number) => Math.round(n * 1000) / 1000;

describe("timelineGeometry", () => {
  it.each([
    {
      name: "a day shift with lunch",
      start: "09:00", end: "17:00", breaks: [lunch("12:45")],
      pieces: [[0, 46.875], [46.875, 6.25], [53.125, 46.875]],
      hours: ["10", "11", "12", "13", "14", "15", "16"],
      boundaries: [46.875, 53.125],
    },
    {
      // Hours of the next day count on from 00.
      name: "a night across midnight",
      start: "22:00", end: "06:00", breaks: [lunch("01:45")],
      pieces: [[0, 46.875], [46.875, 6.25], [53.125, 46.875]],
      hours: ["23", "00", "01", "02", "03", "04", "05"],
      boundaries: [46.875, 53.125],
    },
    {
      // 09:00 lies 0.2 % in and 17:00 0.2 % from the end: no ticks there.
      name: "hours within 2 % of either end",
      start: "08:59", end: "17:01", breaks: [],
      pieces: [[0, 100]],
      hours: ["10", "11", "12", "13", "14", "15", "16"],
      boundaries: [],
    },
    {
      // A break at the very start leaves no work segment before it.
      name: "a break opening the shift",
      start: "08:00", end: "10:00", breaks: [{ start_time: "08:00", duration_minutes: 30, label: "" }],
      pieces: [[0, 25], [25, 75]],
      hours: ["09"],
      boundaries: [25],
    },
  ])("$name", ({ start, end, breaks, pieces, hours, boundaries }) => {
    const { segments, grossHours } = buildShiftSegments(start, end, breaks, t);
    const g = timelineGeometry(segments, grossHours, segments[0]?.startH ?? 0);
    expect(g.pieces.map((p) => [round(p.left), round(p.width)])).toEqual(pieces);
    expect(g.hourTicks.map((h) => h.label)).toEqual(hours);
    expect(g.boundaries.map((b) => round(b.at))).toEqual(boundaries);
  });

  it("draws nothing for a shift of no length", () => {
    expect(timelineGeometry([], 0, 9)).toEqual({ pieces: [], hourTicks: [], boundaries: [] });
  });
});

describe("ShiftTimelineBar", () => {
  const { segments, grossHours } = buildShiftSegments("09:00", "17:00", [lunch("12:45")], t);
  const bar = () => render(<ShiftTimelineBar segments={segments} grossHours={grossHours} colorObj={shiftColorStyle("green")} startTime="09:00" endTime={17} />);

  it("lists each segment with its clock times and length, and scales the bar by share", () => {
    bar();
    const legend = screen.getAllByRole("listitem").map((li) => li.textContent);
    expect(legend).toEqual(["Work09:00–12:45(3h 45m)", "Lunch12:45–13:15(30m)", "Work13:15–17:00(3h 45m)"]);
    const timeline = screen.getByTestId("shift-timeline");
    expect(within(timeline).getByText("09:00")).toBeInTheDocument();
    expect(within(timeline).getByText("17:00")).toBeInTheDocument();
    const widths = [...timeline.querySelectorAll<HTMLElement>("[data-segment]")].map((s) => [s.dataset.segment, s.style.width]);
    expect(widths).toEqual([["work", "46.875%"], ["break", "6.25%"], ["work", "46.875%"]]);
  });

  it("picks out the pointed segment, dims the others and emphasises its boundaries", () => {
    bar();
    const timeline = screen.getByTestId("shift-timeline");
    fireEvent.pointerEnter(screen.getByText("Lunch").closest("li") as HTMLElement);
    const opacities = [...timeline.querySelectorAll<HTMLElement>("[data-segment]")].map((s) => s.style.opacity);
    expect(opacities).toEqual(["0.4", "1", "0.4"]);
    expect([...timeline.querySelectorAll<HTMLElement>("[data-emphasised]")].map((b) => b.dataset.boundary)).toEqual(["1", "2"]);
    fireEvent.pointerEnter(timeline.querySelectorAll<HTMLElement>("[data-segment]")[0] as HTMLElement);
    expect([...timeline.querySelectorAll<HTMLElement>("[data-emphasised]")].map((b) => b.dataset.boundary)).toEqual(["1"]);
    fireEvent.pointerLeave(timeline.querySelectorAll<HTMLElement>("[data-segment]")[0] as HTMLElement);
    expect(timeline.querySelectorAll("[data-emphasised]")).toHaveLength(0);
  });
});
