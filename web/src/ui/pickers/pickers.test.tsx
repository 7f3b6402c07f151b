import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useRef, useState } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { DatePicker } from "./date-picker";
import { DayPicker } from "./day-picker";
import { Popover } from "./popover";
import { QuarterSelector, type Quarter } from "./quarter-selector";
import { WeekPicker } from "./week-picker";
import { YearNavigator } from "./year-navigator";
import { YearPicker } from "./year-picker";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  // Wednesday 15 May 2024; only the clock is faked, so user events run.
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2024, 4, 15, 10, 0));
});

afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
});

const dayButton = (n: number) => screen.getByRole("gridcell", { name: String(n) });

describe("DayPicker", () => {
  it("in mode past disables tomorrow and outlines today; choosing reports and closes", async () => {
    const onChange = vi.fn();
    const onClose = vi.fn();
    render(<DayPicker value={new Date(2024, 4, 2)} onChange={onChange} onClose={onClose} />);
    expect(screen.getByText("May 2024")).toBeInTheDocument();
    expect(dayButton(16)).toBeDisabled();
    expect(dayButton(15)).toBeEnabled();
    expect(dayButton(15)).toHaveAttribute("data-today");
    expect(dayButton(2)).toHaveAttribute("aria-selected", "true");
    // May 2024 starts on a Wednesday: two dashed blanks.
    expect(document.querySelectorAll("[data-blank]")).toHaveLength(2);

    await userEvent.click(dayButton(14));
    expect(onChange).toHaveBeenCalledWith(new Date(2024, 4, 14));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("wraps December into January of the next year", async () => {
    render(<DayPicker value={new Date(2023, 11, 5)} onChange={() => {}} onClose={() => {}} mode="any" />);
    await userEvent.click(screen.getByRole("button", { name: "Next month" }));
    expect(screen.getByText("January 2024")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Previous month" }));
    await userEvent.click(screen.getByRole("button", { name: "Previous month" }));
    expect(screen.getByText("November 2023")).toBeInTheDocument();
  });
});

describe("WeekPicker", () => {
  it("keeps the current week in mode future and reports its Monday", async () => {
    const onChange = vi.fn();
    render(<WeekPicker value={new Date(2024, 4, 15)} onChange={onChange} onClose={() => {}} mode="future" />);
    const current = screen.getByRole("button", { name: "May 13 – May 19, 2024" });
    expect(current).toBeEnabled();
    expect(current).toHaveAttribute("aria-pressed", "true");
    expect(screen.getByRole("button", { name: "May 6 – May 12, 2024" })).toBeDisabled();
    await userEvent.click(current);
    expect(onChange).toHaveBeenCalledWith(new Date(2024, 4, 13));
  });
});

describe("YearPicker", () => {
  it("shows the page of twelve years that holds the value", async () => {
    render(<YearPicker value={new Date(2031, 5, 1)} onChange={() => {}} onClose={() => {}} mode="any" />);
    expect(screen.getByText("2028 – 2039")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Previous years" }));
    expect(screen.getByText("2016 – 2027")).toBeInTheDocument();
  });
});

describe("DatePicker", () => {
  function Field({ initial = "", min, max }: { initial?: string; min?: string; max?: string }) {
    const [value, setValue] = useState(initial);
    return (
      <>
        <DatePicker value={value} onChange={setValue} min={min} max={max} />
        <output aria-label="value">{value}</output>
      </>
    );
  }

  it("opens on the month of min without a value, with the days before min disabled", async () => {
    render(<Field min="2024-03-10" />);
    await userEvent.click(screen.getByRole("button", { name: "Select date" }));
    expect(screen.getByText("March 2024")).toBeInTheDocument();
    for (let d = 1; d <= 9; d += 1) expect(dayButton(d)).toBeDisabled();
    expect(dayButton(10)).toBeEnabled();
    expect(screen.getByText("From Mar 10, 2024")).toBeInTheDocument();
  });

  it("reports the chosen day as yyyy-MM-dd, closes, and clears to an empty text", async () => {
    const user = userEvent.setup();
    render(<Field initial="2024-05-02" max="2024-05-20" />);
    await user.click(screen.getByRole("button", { name: "May 2, 2024" }));
    expect(dayButton(21)).toBeDisabled();
    expect(screen.getByText("Until May 20, 2024")).toBeInTheDocument();
    await user.click(dayButton(9));
    expect(screen.getByLabelText("value")).toHaveTextContent("2024-05-09");
    expect(screen.queryByRole("grid")).toBeNull();
    await user.click(screen.getByRole("button", { name: "Clear" }));
    expect(screen.getByLabelText("value")).toHaveTextContent("");
    expect(screen.getByRole("button", { name: "Select date" })).toBeInTheDocument();
  });

  it("formats the day in the stored interface language", async () => {
    localStorage.setItem("corvane_language", "bg");
    await loadTestTranslations("bg");
    try {
      render(<Field initial="2024-05-02" />);
      expect(screen.getByRole("button", { name: /2024/ })).toHaveTextContent("май 2, 2024");
      await userEvent.click(screen.getByRole("button", { name: /2024/ }));
      expect(screen.getByText("Май 2024")).toBeInTheDocument();
      expect(screen.getByText("Пн")).toBeInTheDocument();
    } finally {
      await loadTestTranslations("en");
    }
  });

  it("closes on Escape, on a press outside and on a page scroll that moved the field, but not on a scroll inside or one that left the field in place", async () => {
    const user = userEvent.setup();
    render(
      <>
        <Field initial="2024-05-02" />
        <p>Elsewhere</p>
      </>,
    );
    const open = () => user.click(screen.getByRole("button", { name: "May 2, 2024" }));
    await open();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("grid")).toBeNull();

    // Where the page has put the field: a scroll that came before the panel
    // opened (its event arrives a frame late) leaves it where it was.
    let fieldTop = 300;
    const place = vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(() => new DOMRect(0, fieldTop, 200, 32));
    try {
      await open();
      fireEvent.scroll(screen.getByRole("grid"));
      expect(screen.getByRole("grid")).toBeInTheDocument();
      fireEvent.scroll(document);
      expect(screen.getByRole("grid")).toBeInTheDocument();
      fieldTop = 120;
      fireEvent.scroll(document);
      expect(screen.queryByRole("grid")).toBeNull();
    } finally {
      place.mockRestore();
    }

    await open();
    await user.click(screen.getByText("Elsewhere"));
    expect(screen.queryByRole("grid")).toBeNull();
  });
});

describe("Popover", () => {
  function Anchored() {
    const ref = useRef<HTMLButtonElement | null>(null);
    const [open, setOpen] = useState(true);
    return (
      <>
        <button ref={ref} type="button" onClick={() => setOpen(true)}>
          Anchor
        </button>
        <Popover open={open} onClose={() => setOpen(false)} anchorRef={ref}>
          <p>Inside</p>
        </Popover>
      </>
    );
  }

  it("stays open on presses inside or on the anchor and closes on a resize", async () => {
    render(<Anchored />);
    await userEvent.click(screen.getByText("Inside"));
    await userEvent.click(screen.getByRole("button", { name: "Anchor" }));
    expect(screen.getByText("Inside")).toBeInTheDocument();
    expect(screen.getByText("Inside").closest("[data-scroll-ignore]")).not.toBeNull();
    fireEvent(window, new Event("resize"));
    expect(screen.queryByText("Inside")).toBeNull();
  });
});

describe("YearNavigator and QuarterSelector", () => {
  it("steps within the bounds and picks a year from the panel", async () => {
    const onYearChange = vi.fn();
    render(<YearNavigator year={2024} onYearChange={onYearChange} maxYear={2024} minYear={2020} />);
    expect(screen.getByRole("button", { name: "Next year" })).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Previous year" }));
    expect(onYearChange).toHaveBeenLastCalledWith(2023);
    await userEvent.click(screen.getByRole("button", { name: "2024" }));
    await userEvent.click(screen.getByRole("button", { name: "2021" }));
    expect(onYearChange).toHaveBeenLastCalledWith(2021);
    expect(screen.queryByText("2016 – 2027")).toBeNull();
  });

  function Selector() {
    const [quarter, setQuarter] = useState<Quarter>("Q2");
    const [month, setMonth] = useState<number | null>(5);
    return (
      <>
        <QuarterSelector quarter={quarter} onQuarterChange={setQuarter} showMonth month={month} onMonthChange={setMonth} />
        <output aria-label="state">{`${quarter} ${month ?? "-"}`}</output>
      </>
    );
  }

  it("chooses quarters, clears the month, and offers the quarter's months", async () => {
    const user = userEvent.setup();
    render(<Selector />);
    const radio = (name: string) => screen.getByRole("radio", { name });
    // A chosen month leaves no quarter segment shown as chosen.
    expect(radio("Q2")).toHaveAttribute("aria-checked", "false");
    await user.click(screen.getByRole("button", { name: "May" }));
    const menu = screen.getByRole("menu");
    expect(within(menu).getAllByRole("menuitemradio").map((m) => m.textContent)).toEqual(["Month", "Apr", "May", "Jun"]);
    await user.click(within(menu).getByRole("menuitemradio", { name: "Jun" }));
    expect(screen.getByLabelText("state")).toHaveTextContent("Q2 6");

    await user.click(radio("Q3"));
    expect(screen.getByLabelText("state")).toHaveTextContent("Q3 -");
    expect(radio("Q3")).toHaveAttribute("aria-checked", "true");

    await user.click(radio("Full Year"));
    expect(screen.queryByRole("button", { name: "Month" })).toBeNull();
    expect(radio("Full Year")).toHaveAttribute("aria-checked", "true");
  });
});
