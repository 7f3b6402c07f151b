// The machine's facts (run state, region, id, versions, last update and last
// session) and the kill switch that pauses or resumes the AI employee.
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { cn } from "../../../lib/cn";
import { LabeledValue } from "../../../ui/blocks/labeled-value";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { AiStateBadge } from "../../../ui/status/ai-state-badge";
import { formatDateTime } from "../../projects/formatters";
import { lastUpdateOf, lastUpdateSentence, releaseNotes, updateStateKey } from "./machine-rules";

const orDash = (text: string | null | undefined) => (text ? text : "—");

export function AiMachineFacts({ employee }: { employee: AiEmployee }) {
  const { t, i18n } = useTranslation("team");
  const ai = employee.ai ?? {};
  const updating = updateStateKey(ai.update_state);
  const update = lastUpdateOf(employee);
  const versionHint = t("aiDetailVersionReported");
  const sentence = update ? lastUpdateSentence(update) : null;
  const notes = update ? releaseNotes(update, i18n.language) : "";
  return (
    <SectionCard title={t("aiDetailSectionMachine")}>
      <LabeledValue
        label={t("aiDetailFieldState")}
        value={<AiStateBadge state={ai.state} />}
        detail={updating ? <p className="text-right text-xs text-muted-foreground">{t(updating)}</p> : null}
      />
      <LabeledValue label={t("aiDetailFieldRegion")} value={orDash(ai.pc_region)} />
      <LabeledValue label={t("aiDetailFieldPcId")} value={ai.pc_id ? ai.pc_id : t("aiDetailNoMachineYet")} mono={Boolean(ai.pc_id)} />
      <LabeledValue label={t("aiDetailFieldSoftware")} value={<Tooltip content={versionHint}><span>{orDash(ai.runtime_version)}</span></Tooltip>} />
      <LabeledValue label={t("aiDetailFieldImage")} value={<Tooltip content={versionHint}><span>{orDash(ai.image_version)}</span></Tooltip>} />
      {update && sentence ? (
        <LabeledValue
          label={t("aiDetailFieldLastUpdate")}
          value={formatDateTime(update.at)}
          detail={
            <div className="space-y-1 text-xs text-muted-foreground">
              <p>{t(sentence.key, sentence.values)}</p>
              {notes ? <p className="whitespace-pre-line">{notes}</p> : null}
            </div>
          }
        />
      ) : null}
      <LabeledValue label={t("aiDetailFieldLastSession")} value={ai.last_session_at ? formatDateTime(ai.last_session_at) : "—"} />
    </SectionCard>
  );
}

export type AiKillSwitchProps = {
  paused: boolean;
  offboarded: boolean;
  canManage: boolean;
  running: boolean;
  onPause: () => void;
  onResume: () => void;
};

export function AiKillSwitch({ paused, offboarded, canManage, running, onPause, onResume }: AiKillSwitchProps) {
  const { t } = useTranslation("team");
  // Someone who may not manage AI employees gets no control at all.
  const disabled = running || offboarded;
  const button = (
    <button
      type="button"
      disabled={disabled}
      onClick={paused ? onResume : onPause}
      className={paused ? buttonPrimary : cn(buttonSecondary, "border-destructive text-destructive hover:bg-destructive/10")}
    >
      {paused ? t("aiDetailResume") : t("aiDetailPause")}
    </button>
  );
  return (
    <SectionCard title={t("aiDetailSectionKillSwitch")}>
      <p className="mb-3 text-sm text-muted-foreground">{paused ? t("aiDetailKillSwitchPausedHelp") : t("aiDetailKillSwitchHelp")}</p>
      {!canManage ? null : offboarded ? <Tooltip content={t("aiDetailTerminatedHint")}><span className="inline-flex">{button}</span></Tooltip> : button}
    </SectionCard>
  );
}
