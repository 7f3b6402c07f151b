// The leave sub-tab of the company settings: the leave types above the
// company's holidays. Each card loads and fails on its own.
import { HolidaysSection } from "./holidays-section";
import { LeaveTypesSection } from "./leave-types-section";

export function LeaveSettingsPanel() {
  return (
    <div className="flex flex-col gap-6">
      <LeaveTypesSection />
      <HolidaysSection />
    </div>
  );
}
