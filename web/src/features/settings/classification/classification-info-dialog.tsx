// `ClassificationInfoDialog`: shows any user how the current window is being
// classified, which task the time goes to, the employer's own rules, and what
// the built-in catalogue counts as productive or idle, searchable. Opening it
// the first time asks the native side for the catalogue.
import { Search } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import { catalogueLists, EMPTY_CATALOG, isEmpty, type CatalogueEntry, type EmployerRule } from "./catalogue-lists";
import { AttributionNow, ExplainerPart, RightNow } from "./explainer-now";
import { useRuleCatalog } from "./rule-catalog";

export type ClassificationInfoDialogProps = {
  open: boolean;
  onClose: () => void;
  employerRules: readonly EmployerRule[];
};

function EntryGroup({ label, entries }: { label: string; entries: CatalogueEntry[] }) {
  const { t } = useTranslation("settings");
  if (entries.length === 0) return null;
  return (
    <div className="space-y-1.5">
      <h4 className="text-xs font-medium text-muted-foreground">{label}</h4>
      <ul aria-label={label} className="flex flex-wrap gap-1.5">
        {entries.map((entry) => (
          <li
            key={`${entry.custom ? "c" : "b"}:${entry.text}`}
            className={cn(
              "inline-flex items-center gap-1.5 rounded-md border px-2 py-0.5 text-xs",
              entry.custom ? "border-primary/40 bg-primary/10 text-foreground" : "border-border bg-muted text-foreground",
            )}
          >
            <span>{entry.text}</span>
            {entry.custom ? <span className="font-semibold text-primary">{t("classificationInfo.customBadge")}</span> : null}
          </li>
        ))}
      </ul>
    </div>
  );
}

function Column({ title, dot, apps, sites }: { title: string; dot: string; apps: CatalogueEntry[]; sites: CatalogueEntry[] }) {
  const { t } = useTranslation("settings");
  return (
    <section aria-label={title} className="min-w-0 flex-1 space-y-3 rounded-md border border-border p-3">
      <h3 className="flex items-center gap-2 text-sm font-semibold">
        <span aria-hidden="true" className={cn("h-2 w-2 rounded-full", dot)} />
        {title}
      </h3>
      <EntryGroup label={t("classificationInfo.appsLabel")} entries={apps} />
      <EntryGroup label={t("classificationInfo.sitesLabel")} entries={sites} />
    </section>
  );
}

function EmployerRules({ rules }: { rules: readonly EmployerRule[] }) {
  const { t } = useTranslation("settings");
  return (
    <ExplainerPart title={t("classificationInfo.employerTitle")}>
      {rules.length === 0 ? (
        <p className="text-muted-foreground">{t("classificationInfo.employerEmpty")}</p>
      ) : (
        <ul className="flex flex-wrap gap-1.5">
          {rules.map((r) => (
            <li
              key={`${r.match_type}:${r.pattern}`}
              className={cn("inline-flex items-center gap-1.5 rounded-md border px-2 py-0.5 text-xs text-foreground", r.label === "idle" ? "border-idle/60" : "border-productive/60")}
            >
              <span aria-hidden="true" className={cn("h-1.5 w-1.5 rounded-full", r.label === "idle" ? "bg-idle" : "bg-productive")} />
              {r.pattern} · {t(`rules.matchType.${r.match_type}`)} · {t(`rules.label.${r.label}`)}
            </li>
          ))}
        </ul>
      )}
    </ExplainerPart>
  );
}

export function ClassificationInfoDialog({ open, onClose, employerRules }: ClassificationInfoDialogProps) {
  const { t } = useTranslation("settings");
  const [search, setSearch] = useState("");
  const catalog = useRuleCatalog(open).data ?? EMPTY_CATALOG;
  const lists = useMemo(() => catalogueLists(catalog, employerRules, search), [catalog, employerRules, search]);
  const query = search.trim();

  return (
    <Modal open={open} onClose={onClose} size="xl" title={t("classificationInfo.title")} description={t("classificationInfo.description")}>
      <div className="space-y-5">
        <div className="grid gap-4 sm:grid-cols-2">
          <RightNow />
          <AttributionNow />
        </div>
        <EmployerRules rules={employerRules} />
        <label className={cn(field, "max-w-md")}>
          <Search aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
          <input
            type="search"
            value={search}
            onChange={(e) => setSearch(e.target.value)}
            placeholder={t("classificationInfo.searchPlaceholder")}
            aria-label={t("classificationInfo.searchPlaceholder")}
            className="min-w-0 flex-1 bg-transparent outline-none"
          />
        </label>
        {query !== "" && isEmpty(lists) ? (
          <p className="text-sm text-muted-foreground">{t("classificationInfo.noMatch", { query })}</p>
        ) : (
          <div className="flex flex-col gap-3 md:flex-row">
            <Column title={t("classificationInfo.productiveTitle")} dot="bg-productive" apps={lists.productiveApps} sites={lists.productiveSites} />
            <Column title={t("classificationInfo.idleTitle")} dot="bg-idle" apps={lists.idleApps} sites={lists.idleSites} />
          </div>
        )}
        <p className="text-xs text-muted-foreground">{t("classificationInfo.browsersNote")}</p>
        <ExplainerPart title={t("classificationInfo.disclaimerTitle")}>
          <ul className="list-disc space-y-1 pl-5 text-muted-foreground">
            {(["disclaimer1", "disclaimer2", "disclaimer3", "disclaimer4"] as const).map((key) => (
              <li key={key}>{t(`classificationInfo.${key}`)}</li>
            ))}
          </ul>
        </ExplainerPart>
      </div>
    </Modal>
  );
}
