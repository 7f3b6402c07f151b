// Content blocks: stat cards in a page box the checks resize, groups, table
// header rows, empty and loading states, chart placeholders, plain text,
// tooltips and the row menu.
import { Clock, Edit, FolderKanban, Inbox, Trash2, TrendingUp, Users } from "lucide-react";

import { ActionsMenu } from "../ui/blocks/actions-menu";
import { ChartPlaceholder } from "../ui/blocks/chart-placeholder";
import { CollapsibleGroup } from "../ui/blocks/collapsible-group";
import { EmptyState } from "../ui/blocks/empty-state";
import { LoadingState } from "../ui/blocks/loading-state";
import { PlainTextBlocks } from "../ui/blocks/plain-text-blocks";
import { StatCard, StatGrid } from "../ui/blocks/stat-grid";
import { TableHeaderRow } from "../ui/blocks/table-header-row";
import { Tooltip } from "../ui/blocks/tooltip";
import { buttonSecondary } from "../ui/design/recipes";
import { toast } from "../ui/toast/toast-store";
import { Row, Section } from "./gallery-section";

const NOTE = "Steps: - Open the file. - Save it.\n\n3) Check in\n4) Check out\nDone:";

export function BlocksSection() {
  return (
    <Section id="blocks" title="Content blocks">
      <div className="@container/page" data-gallery-box="stats" style={{ width: "100%" }}>
        <StatGrid cols={5}>
          <StatCard title="Tracked today" value="6h 40m" icon={Clock} variant="primary" trend={{ isPositive: true, value: 12 }} subtitle="of 8h" />
          <StatCard title="Productive" value="82%" icon={TrendingUp} variant="success" />
          <StatCard title="Projects" value="14" icon={FolderKanban} variant="warning" subtitle="3 at risk" />
          <StatCard title="People online" value="9/12" icon={Users} iconBg="#8B6FAE26" iconColor="#8B6FAE" />
          <StatCard title="Overdue" value="2" icon={Inbox} variant="danger" trend={{ isPositive: false, value: -4 }} />
        </StatGrid>
      </div>
      <div className="w-56">
        <StatCard title="Standalone" value="41h" icon={Clock} subtitle="this week" />
      </div>
      <CollapsibleGroup title="In progress" color="#6B9A6E" count={2} action={<ActionsMenu actions={[{ label: "Rename", icon: Edit, onClick: () => {} }]} />}>
        <TableHeaderRow>
          <span className="flex-1">Task</span>
          <span className="w-24">Due</span>
        </TableHeaderRow>
        <div className="flex items-center px-5 py-2 text-sm">
          <span className="flex-1">Draft the offer</span>
          <span className="w-24 tabular-nums">May 21</span>
        </div>
      </CollapsibleGroup>
      <CollapsibleGroup title="Done" count={0} defaultOpen={false}>
        <p className="p-3 text-sm">Nothing</p>
      </CollapsibleGroup>
      <div className="grid grid-cols-1 gap-4 md:grid-cols-3">
        <EmptyState icon={Inbox} title="No tasks yet" description="Tasks you create or get assigned show up here." action={{ label: "New task", onClick: () => toast.info("New task") }} />
        <ChartPlaceholder title="No hours yet" description="Hours appear once tracking starts." />
        <ChartPlaceholder title="No trend yet" variant="lines" heightClass="h-[200px]" />
      </div>
      <LoadingState />
      <PlainTextBlocks text={NOTE} className="text-sm" />
      <Row label="Tooltips and menu">
        <Tooltip content="Short tip">
          <button type="button" className={buttonSecondary}>
            Hover me
          </button>
        </Tooltip>
        <Tooltip content={"A rich tooltip\nwith two lines of explanation."} variant="rich" placement="bottom">
          <button type="button" className={buttonSecondary}>
            Rich
          </button>
        </Tooltip>
      </Row>
      <div className="flex items-center justify-between rounded-md border border-border px-3 py-2" data-gallery-box="row-end">
        <span className="text-sm">A row with a menu and a tooltip at the right edge</span>
        <div className="flex items-center gap-2">
          <ActionsMenu
            actions={[
              { label: "Edit", icon: Edit, onClick: () => {} },
              { label: "Duplicate", onClick: () => {} },
              { label: "Move", onClick: () => {} },
              { label: "Archive", onClick: () => {} },
              { label: "Delete", icon: Trash2, onClick: () => {}, variant: "danger" },
            ]}
          />
          <Tooltip content="A tooltip whose trigger sits at the window's right edge">
            <button type="button" className={buttonSecondary} data-gallery-edge-tip="">
              Edge
            </button>
          </Tooltip>
        </div>
      </div>
    </Section>
  );
}
