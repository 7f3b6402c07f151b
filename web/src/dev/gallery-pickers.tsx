// Duration formats and the calendar panels.
import { useState } from "react";

import { DatePicker } from "../ui/pickers/date-picker";
import { DayPicker } from "../ui/pickers/day-picker";
import { MonthPicker } from "../ui/pickers/month-picker";
import { QuarterPicker } from "../ui/pickers/quarter-picker";
import { QuarterSelector, type Quarter } from "../ui/pickers/quarter-selector";
import { WeekPicker } from "../ui/pickers/week-picker";
import { YearNavigator } from "../ui/pickers/year-navigator";
import { YearPicker } from "../ui/pickers/year-picker";
import { card } from "../ui/design/recipes";
import { formatDaysHours, formatDuration, formatHours, formatHoursMinutes, formatYearsMonths } from "../lib/format-duration";
import { Row, Section } from "./gallery-section";

export function PickersSection() {
  const [day, setDay] = useState(new Date());
  const [date, setDate] = useState("");
  const [bounded, setBounded] = useState("2024-03-12");
  const [year, setYear] = useState(new Date().getFullYear());
  const [quarter, setQuarter] = useState<Quarter>("Q2");
  const [month, setMonth] = useState<number | null>(null);
  const samples: [string, string][] = [
    ["formatDuration(1.5)", formatDuration(1.5)],
    ["formatDuration(-0.25)", formatDuration(-0.25)],
    ["formatHoursMinutes(1, 75)", formatHoursMinutes(1, 75)],
    ["formatHours(2.3456)", formatHours(2.3456)],
    ["formatDaysHours(2, 4)", formatDaysHours(2, 4)],
    ["formatYearsMonths(1, 6)", formatYearsMonths(1, 6)],
  ];
  const panel = `${card} w-fit shadow-floating`;
  return (
    <Section id="pickers" title="Durations and date pickers">
      <Row label="Durations">
        {samples.map(([what, out]) => (
          <span key={what} className="text-xs">
            <code className="text-muted-foreground">{what}</code> <span className="tabular-nums text-foreground">{out}</span>
          </span>
        ))}
      </Row>
      <Row label="Date fields">
        <div className="w-56">
          <DatePicker value={date} onChange={setDate} id="gallery-date" />
        </div>
        <div className="w-56">
          <DatePicker value={bounded} onChange={setBounded} min="2024-03-10" max="2024-04-20" />
        </div>
        <div className="w-56">
          <DatePicker value="" onChange={() => {}} invalid placeholder="Due date" />
        </div>
      </Row>
      <Row label="Year and quarter">
        <YearNavigator year={year} onYearChange={setYear} maxYear={new Date().getFullYear()} />
        <QuarterSelector quarter={quarter} onQuarterChange={setQuarter} showMonth month={month} onMonthChange={setMonth} />
      </Row>
      <div className="flex flex-wrap items-start gap-4">
        <div className={panel}>
          <DayPicker value={day} onChange={setDay} onClose={() => {}} />
        </div>
        <div className={panel}>
          <WeekPicker value={day} onChange={setDay} onClose={() => {}} mode="future" />
        </div>
        <div className={panel}>
          <MonthPicker value={day} onChange={setDay} onClose={() => {}} />
        </div>
        <div className={panel}>
          <YearPicker value={day} onChange={setDay} onClose={() => {}} mode="any" />
        </div>
        <div className={panel}>
          <QuarterPicker value={day} onChange={setDay} onClose={() => {}} />
        </div>
      </div>
    </Section>
  );
}
