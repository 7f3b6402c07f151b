// `DetectionCard`: the websites, programs and keywords that mean someone is
// working on the project, marked where the attribution engine will ignore
// or treat a value specially, and edited with the places this computer has
// actually seen on offer.
import { AlertTriangle } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import type { TFunction } from "i18next";

import { serviceWords } from "../../../api/api-error";
import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { useProjects } from "../../../api/resources/work/projects";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { DetectionField, isDetectionHint } from "../detection-field";
import { cn } from "../../../lib/cn";
import {
  checkKey,
  checkRowMessage,
  fieldIssues,
  parseDeclaredList,
  type DeclarationCheckRow,
  type DeclarationField,
} from "../../../native/detection";
import { recentPlaces, type RecentPlaces } from "../../../native/attribution-commands";
import { toast } from "../../../ui/toast/toast-store";
import { OverviewCard } from "./overview-card";
import { storedDeclarations, useProjectDeclarationCheck, type Declarations } from "./use-project-declaration-check";

const FIELDS: ReadonlyArray<{ field: DeclarationField; label: string; placeholder: string; seen: keyof RecentPlaces | null }> = [
  { field: "domains", label: "detectionDomains", placeholder: "app.example.com, docs.example.org", seen: "hosts" },
  { field: "apps", label: "detectionApps", placeholder: "studio64, figma", seen: "apps" },
  { field: "keywords", label: "detectionKeywords", placeholder: "приложения, bundle", seen: null },
];

const NO_PLACES: RecentPlaces = { apps: [], hosts: [] };
type Drafts = Record<DeclarationField, string>;

// Codes this card has no words for say nothing.
function reasonOf(row: DeclarationCheckRow, t: TFunction): string {
  const message = checkRowMessage(row);
  return "key" in message ? t(message.key, { defaultValue: message.defaultValue, ...message.values }) : "";
}

export type DetectionCardProps = { project: Project; readOnly: boolean; busy: boolean; patch: (data: Record<string, unknown>) => Promise<unknown> };

export function DetectionCard({ project, readOnly, busy, patch }: DetectionCardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const projects = useProjects();
  const [editing, setEditing] = useState(false);
  const [drafts, setDrafts] = useState<Drafts>({ domains: "", apps: "", keywords: "" });
  const [places, setPlaces] = useState<RecentPlaces>(NO_PLACES);
  const id = entityId(project);
  const stored = storedDeclarations(project);
  const parsed: Declarations = {
    domains: parseDeclaredList(drafts.domains),
    apps: parseDeclaredList(drafts.apps),
    keywords: parseDeclaredList(drafts.keywords),
  };
  const underCheck = editing ? parsed : stored;
  const results = useProjectDeclarationCheck(id, project.name ?? "", underCheck, Array.isArray(projects.data) ? projects.data : []);

  const startEditing = () => {
    setDrafts({ domains: stored.domains.join(", "), apps: stored.apps.join(", "), keywords: stored.keywords.join(", ") });
    setPlaces(NO_PLACES);
    setEditing(true);
    recentPlaces()
      .then(setPlaces)
      .catch(() => undefined);
  };

  const save = async () => {
    try {
      await patch({ attribution: { domains: parsed.domains, keywords: parsed.keywords, apps: parsed.apps } });
      toast.success(t("detectionUpdatedToast"));
      setEditing(false);
    } catch (error) {
      toast.error(serviceWords(error, t("failedToUpdateDetectionToast")));
    }
  };

  const anyStored = stored.domains.length + stored.apps.length + stored.keywords.length > 0;

  return (
    <OverviewCard
      title={t("detectionTitle")}
      editing={editing}
      readOnly={readOnly}
      busy={busy}
      onEdit={startEditing}
      onCancel={() => setEditing(false)}
      onSave={() => void save()}
    >
      <p className="mb-3 text-xs text-muted-foreground">{t("detectionHelp")}</p>
      {editing ? (
        <div className="flex flex-col gap-4">
          {FIELDS.map((f) => (
            <DetectionField
              key={f.field}
              label={t(f.label)}
              placeholder={f.placeholder}
              raw={drafts[f.field]}
              seen={f.seen ? places[f.seen] : []}
              entries={parsed[f.field]}
              issues={fieldIssues(results, f.field, parsed[f.field])}
              onChange={(raw) => setDrafts((d) => ({ ...d, [f.field]: raw }))}
              reason={(row) => reasonOf(row, t)}
            />
          ))}
          <p className="text-xs text-muted-foreground">{t("detectionSeparatorHint")}</p>
        </div>
      ) : anyStored ? (
        <dl className="flex flex-col gap-3">
          {FIELDS.filter((f) => stored[f.field].length > 0).map((f) => (
            <div key={f.field}>
              <dt className="mb-1 text-xs font-medium text-muted-foreground">{t(f.label)}</dt>
              <dd className="flex flex-wrap gap-1.5">
                {stored[f.field].map((value) => (
                  <DeclarationChip key={value} value={value} row={results.get(checkKey(f.field, value))} />
                ))}
              </dd>
            </div>
          ))}
        </dl>
      ) : (
        <p className="text-sm text-muted-foreground italic">{t("noDetectionPlaceholder")}</p>
      )}
    </OverviewCard>
  );
}

function DeclarationChip({ value, row }: { value: string; row: DeclarationCheckRow | undefined }) {
  const { t } = useTranslation("projects");
  const problem = row !== undefined && !isDetectionHint(row);
  const chip = (
    <span
      data-finding={row ? row.status : undefined}
      className={cn(
        "inline-flex items-center gap-1 rounded-md border px-2 py-0.5 text-xs",
        problem ? "border-destructive/40 bg-destructive/10 text-destructive" : "border-border bg-muted text-foreground",
      )}
    >
      {problem ? <AlertTriangle aria-hidden="true" className="h-3 w-3" /> : null}
      {value}
    </span>
  );
  const reason = row ? reasonOf(row, t) : "";
  return reason ? <Tooltip content={reason}>{chip}</Tooltip> : chip;
}
