// `AiMachineTab`, the page's "PC" tab: the live view (two columns wide, left)
// beside the machine's facts and the kill switch on wide pages, under them
// on narrow ones. The live-view link lives only as long as the tab.
import type { AiEmployee } from "../../../api/records/ai-employees";
import { AiKillSwitch, AiMachineFacts } from "../../../domains/ai-employees/machine/ai-machine-facts";
import { AiLiveViewSection } from "../../../domains/ai-employees/machine/ai-live-view";
import { useLiveView } from "../../../domains/ai-employees/machine/use-live-view";
import type { PageActions } from "../use-page-actions";

export type AiMachineTabProps = { employeeId: string; employee: AiEmployee; canManage: boolean; actions: PageActions };

export function AiMachineTab({ employeeId, employee, canManage, actions }: AiMachineTabProps) {
  const view = useLiveView(employeeId);
  const paused = employee.ai?.state === "paused";
  const offboarded = employee.status?.is_active === false;
  const pause = () => {
    // The machine powers down, so the link to its desktop goes first.
    view.drop();
    actions.pause();
  };
  return (
    <div className="grid items-start gap-4 lg:grid-cols-3">
      <div className="space-y-4 lg:order-last">
        <AiMachineFacts employee={employee} />
        <AiKillSwitch paused={paused} offboarded={offboarded} canManage={canManage} running={actions.runStateRunning} onPause={pause} onResume={actions.resume} />
      </div>
      <AiLiveViewSection employeeId={employeeId} employee={employee} canManage={canManage} offboarded={offboarded} view={view} className="lg:col-span-2" />
    </div>
  );
}
