// `ClassificationRulesPage`: the company's own classification rules, which
// override the built-in defaults on every employee's device: search, add,
// edit, switch off and delete them, and see what employees are shown. Every
// change marks the rules stale here; the service's realtime push carries it
// to the timer windows, which hand the active rules to the native side with
// the next work context.
import { Info, Plus, SlidersHorizontal } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { ClassificationRule } from "../../../api/records/work";
import {
  useClassificationRules,
  useCreateClassificationRule,
  useDeleteClassificationRule,
  useUpdateClassificationRule,
} from "../../../api/resources/work/classification-rules";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { PageHeader } from "../../../ui/frame/page-header";
import { cn } from "../../../lib/cn";
import { toast } from "../../../ui/toast/toast-store";
import { activeEmployerRules } from "./active-rules";
import { ClassificationInfoDialog } from "./classification-info-dialog";
import { ClassificationRuleDialog } from "./classification-rule-dialog";
import { rulesMatching, saveFailureKey, type RuleForm } from "./rule-form";
import { RulesTable } from "./rules-table";

type Editing = { rule: ClassificationRule | null } | null;

function Explanation() {
  const { t } = useTranslation("settings");
  return (
    <div className="flex gap-3 rounded-md border border-border bg-muted/40 p-4 text-sm text-muted-foreground">
      <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-primary" />
      <div className="space-y-1.5">
        <p className="text-foreground">{t("rules.explainOverride")}</p>
        <ul className="list-disc space-y-0.5 pl-5">
          <li>{t("rules.explainApp")}</li>
          <li>{t("rules.explainTitle")}</li>
          <li>{t("rules.explainDomain")}</li>
        </ul>
        <p>{t("rules.explainEmployees")}</p>
        <p>{t("rules.explainAudit")}</p>
      </div>
    </div>
  );
}

export function ClassificationRulesPage() {
  const { t } = useTranslation("settings");
  const rulesQuery = useClassificationRules(false);
  const rules = useMemo(() => (rulesQuery.isError ? [] : (rulesQuery.data ?? [])), [rulesQuery.isError, rulesQuery.data]);
  const [search, setSearch] = useState("");
  const [editing, setEditing] = useState<Editing>(null);
  const [deleting, setDeleting] = useState<ClassificationRule | null>(null);
  const [explaining, setExplaining] = useState(false);
  const create = useCreateClassificationRule();
  const update = useUpdateClassificationRule();
  const remove = useDeleteClassificationRule();
  const shown = useMemo(() => rulesMatching(rules, search), [rules, search]);
  const employerRules = useMemo(() => activeEmployerRules(rules), [rules]);

  const save = (form: RuleForm) => {
    const rule = editing?.rule ?? null;
    const done = {
      onSuccess: () => {
        toast.success(t(rule ? "rules.toastUpdated" : "rules.toastAdded"));
        setEditing(null);
      },
      onError: (error: unknown) => toast.error(t(saveFailureKey(error))),
    };
    if (rule) update.mutate({ id: entityId(rule), data: form }, done);
    else create.mutate(form, done);
  };

  const confirmDelete = () => {
    const rule = deleting;
    if (!rule) return;
    remove.mutate(entityId(rule), {
      onSuccess: () => toast.success(t("rules.toastDeleted")),
      onError: () => toast.error(t("rules.toastDeleteFailed")),
    });
  };

  let body;
  if (rulesQuery.isPending) body = <LoadingState />;
  else if (rules.length === 0) {
    body = <EmptyState icon={SlidersHorizontal} title={t("rules.emptyTitle")} description={t("rules.emptyDescription")} />;
  } else if (shown.length === 0) {
    body = <EmptyState title={t("rules.noMatchTitle")} description={t("rules.noMatchDescription")} />;
  } else body = <RulesTable rules={shown} onEdit={(rule) => setEditing({ rule })} onDelete={setDeleting} />;

  return (
    <div className="@container/page flex min-h-full flex-col px-6 pb-8 xl:px-8">
      <PageHeader
        title={t("rules.pageTitle")}
        subtitle={t("rules.pageSubtitle")}
        actions={
          <>
            <button type="button" className={buttonSecondary} onClick={() => setExplaining(true)}>
              {t("rules.whatEmployeesSee")}
            </button>
            <button type="button" className={buttonPrimary} onClick={() => setEditing({ rule: null })}>
              <Plus aria-hidden="true" className="h-4 w-4" />
              {t("rules.addRule")}
            </button>
          </>
        }
      />
      <div className="space-y-4 pt-4">
        <Explanation />
        <input
          type="search"
          value={search}
          onChange={(e) => setSearch(e.target.value)}
          placeholder={t("rules.searchPlaceholder")}
          aria-label={t("rules.searchPlaceholder")}
          className={cn(field, "max-w-sm")}
        />
        {body}
      </div>
      <ClassificationRuleDialog
        key={editing?.rule ? entityId(editing.rule) : "new"}
        open={editing !== null}
        onClose={() => setEditing(null)}
        rule={editing?.rule ?? null}
        saving={create.isPending || update.isPending}
        onSubmit={save}
      />
      <ConfirmDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={confirmDelete}
        title={t("rules.deleteTitle")}
        description={
          <>
            {t("rules.deleteBefore")}
            {deleting?.pattern ?? ""}
            {t("rules.deleteAfter")}
          </>
        }
        confirmLabel={t("rules.delete")}
        variant="danger"
      />
      <ClassificationInfoDialog open={explaining} onClose={() => setExplaining(false)} employerRules={employerRules} />
    </div>
  );
}
