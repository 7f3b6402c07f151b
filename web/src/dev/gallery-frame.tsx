// The page-frame pieces: a header with a long subtitle, a filter bar in a
// box whose width the checks change, tabs, the error card, toasts, the
// tracked-time label and a folding toolbar.
import { Download, Filter, FolderKanban, Plus, Tag, Trash2, Users } from "lucide-react";
import { useState } from "react";

import { buttonSecondary, field } from "../ui/design/recipes";
import { ErrorBoundary } from "../ui/frame/error-boundary";
import { FilterBar } from "../ui/frame/filter-bar";
import { OverflowToolbar } from "../ui/frame/overflow-toolbar";
import { PageHeader } from "../ui/frame/page-header";
import { Tabs } from "../ui/frame/tabs";
import { TrackedTimeLabel } from "../ui/frame/tracked-time-label";
import { FilterDropdown } from "../ui/selects/filter-dropdown";
import { GroupedMultiSelect } from "../ui/selects/grouped-multi-select";
import { ClientFilterView } from "../domains/clients/selects/client-filter-view";
import { toast } from "../ui/toast/toast-store";
import { clientStatuses, clients } from "./gallery-data";
import { Row, Section } from "./gallery-section";

// Throws on the first render after it is armed, so "Try Again" recovers.
const trap = { armed: false };

function Thrower() {
  if (trap.armed) {
    trap.armed = false;
    throw new Error("The shift list could not be drawn.");
  }
  return <p className="text-sm text-muted-foreground">This part renders normally.</p>;
}

function StatusFilter({ id }: { id: string }) {
  const [value, setValue] = useState("all_statuses");
  return (
    <FilterDropdown
      ariaLabel={`Status ${id}`}
      icon={Filter}
      value={value}
      onChange={setValue}
      options={[
        { value: "all_statuses", label: "All statuses" },
        { value: "open", label: "Open", dotColor: "#6F8FB0" },
        { value: "done", label: "Done", dotColor: "#8A8A82" },
      ]}
    />
  );
}

export function FrameSection() {
  const [tab, setTab] = useState("open");
  const [breaks, setBreaks] = useState(0);
  const [client, setClient] = useState("all");
  const [people, setPeople] = useState<string[]>([]);
  return (
    <Section id="frame" title="Page frame">
      <div className="relative rounded-md border border-border px-6" data-gallery-box="subtitle" style={{ width: 560 }}>
        <PageHeader
          title="Shifts"
          subtitle="Plan who works when across every team, swap shifts, approve time off and see coverage gaps before they happen."
          overflowItems={[{ key: "new", label: "New shift", icon: Plus, primary: true, onClick: () => toast.success("New shift") }]}
        />
      </div>
      <div className="rounded-md border border-border p-3" data-gallery-box="filters" style={{ width: "100%" }}>
        <FilterBar
          lead={<input className={field} placeholder="Search tasks" aria-label="Search tasks" />}
          items={[
            { key: "status", node: <StatusFilter id="A" /> },
            { key: "status-b", node: <StatusFilter id="B" /> },
            { key: "client", node: <ClientFilterView clients={clients} statuses={clientStatuses} value={client} onChange={setClient} ariaLabel="Client" /> },
            {
              key: "people",
              node: (
                <GroupedMultiSelect
                  label="People"
                  icon={Users}
                  selected={people}
                  onChange={setPeople}
                  groups={[
                    { name: "Engineering", items: [{ value: "ana", label: "Ana Petrova" }, { value: "bo", label: "Boris Kolev" }] },
                    { name: "Sales", items: [{ value: "dara", label: "Dara Vasileva" }] },
                  ]}
                />
              ),
            },
            { key: "export", end: true, node: <button type="button" className={buttonSecondary}>Export</button> },
          ]}
        />
      </div>
      <Tabs
        aria-label="Task lists"
        tabs={[
          { id: "open", label: "Open", count: 12 },
          { id: "review", label: "In review", count: 3 },
          { id: "done", label: "Done" },
        ]}
        activeTab={tab}
        onTabChange={setTab}
      />
      <Row label="Toasts">
        <button type="button" className={buttonSecondary} onClick={() => toast.success("Shift saved")}>
          Success
        </button>
        <button type="button" className={buttonSecondary} onClick={() => toast.error("Could not reach the service", "Offline")}>
          Error
        </button>
        <button type="button" className={buttonSecondary} onClick={() => toast.warning("Estimate reached")}>
          Warning
        </button>
        <button type="button" className={buttonSecondary} onClick={() => toast.info("A new version is ready", "Update", 8000)}>
          Info
        </button>
      </Row>
      <Row label="Tracked time">
        <TrackedTimeLabel minutes={90} estimatedHours={1.5} />
        <TrackedTimeLabel minutes={200} estimatedHours={8} />
        <TrackedTimeLabel minutes={0} />
      </Row>
      <Row label="Error boundary">
        <button
          type="button"
          className={buttonSecondary}
          onClick={() => {
            trap.armed = true;
            setBreaks((n) => n + 1);
          }}
        >
          Break the part
        </button>
        <div className="w-full">
          <ErrorBoundary key={breaks}>
            <Thrower />
          </ErrorBoundary>
        </div>
      </Row>
      <div className="w-80 rounded-md border border-border p-2">
        <OverflowToolbar
          items={[
            { key: "a", node: <button type="button" className={buttonSecondary}><FolderKanban className="h-4 w-4" />Project</button> },
            { key: "b", node: <button type="button" className={buttonSecondary}><Tag className="h-4 w-4" />Labels</button> },
            { key: "c", node: <button type="button" className={buttonSecondary}><Download className="h-4 w-4" />Download</button> },
            { key: "d", node: <button type="button" className={buttonSecondary}><Trash2 className="h-4 w-4" />Delete</button> },
          ]}
        />
      </div>
    </Section>
  );
}
