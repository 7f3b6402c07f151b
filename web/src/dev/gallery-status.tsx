// The chips of statuses, presence, AI employees, priorities and sources.
import { Briefcase } from "lucide-react";

import { AiBetaChip, AiEmployeeChip } from "../ui/status/ai-chips";
import { AiStateBadge } from "../ui/status/ai-state-badge";
import { BlockedChip } from "../ui/status/blocked-chip";
import { IconTile } from "../ui/status/icon-tile";
import { PresenceBadge } from "../ui/status/presence-badge";
import { PriorityBadge } from "../ui/status/priority-badge";
import { StatusBadge } from "../domains/projects/status-badge";
import { TeamPresenceSummary } from "../ui/status/team-presence-summary";
import { TimeSourceBadge } from "../ui/status/time-source-badge";
import { Row, Section } from "./gallery-section";

const STATUSES = ["active", "In Progress", "planning", "pending", "paid", "overdue", "completed", "frozen"];

export function StatusSection() {
  return (
    <Section id="status" title="Status styles">
      <Row label="StatusBadge">
        {STATUSES.map((s) => (
          <StatusBadge key={s} status={s} />
        ))}
        <StatusBadge status="active" size="sm" />
      </Row>
      <Row label="PresenceBadge">
        {["productive", "idle", "break", "overtime", "off_work", "online", "offline", undefined].map((s) => (
          <PresenceBadge key={s ?? "none"} status={s} />
        ))}
        <PresenceBadge status="online" employee={{ kind: "ai", ai: { state: "working" } }} />
        <PresenceBadge status="productive" employee={{ kind: "ai", ai: { state: "error" } }} />
      </Row>
      <Row label="AiStateBadge">
        {["provisioning", "ready", "working", "idle", "paused", "suspended", "error"].map((s) => (
          <AiStateBadge key={s} state={s} />
        ))}
      </Row>
      <Row label="Team and priority">
        <TeamPresenceSummary members={[{ activity_status: "online" }, { activity_status: "offline" }, {}]} />
        <TeamPresenceSummary members={[{ activity_status: "productive" }, { activity_status: "idle" }]} />
        {["critical", "URGENT", "high", "medium", "low", "none"].map((p) => (
          <PriorityBadge key={p} priority={p} />
        ))}
      </Row>
      <Row label="Other chips">
        <BlockedChip />
        {["auto", "manual", "corrected", "mixed"].map((s) => (
          <TimeSourceBadge key={s} source={s} />
        ))}
        <AiEmployeeChip />
        <AiBetaChip />
        <IconTile icon={Briefcase} label="Project" />
        <IconTile icon={Briefcase} label="Client project" size={36} accent={{ bg: "bg-sage/15", text: "text-sage", border: "border-sage/30" }} />
      </Row>
    </Section>
  );
}
