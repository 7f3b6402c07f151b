// `ClassificationRuleDialog`: adds a company classification rule or edits
// one: the pattern (help and example by how it matches), how it matches,
// what it counts as, and whether devices apply it. It sends only a pattern of
// at least two characters after trimming, and never while a save runs.
import { useId, useState } from "react";
import { useTranslation } from "react-i18next";

import type { ClassificationRule } from "../../../api/records/work";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { SelectField } from "../../../ui/selects/select-field";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { canSubmitRule, MATCH_TYPES, MIN_PATTERN_LENGTH, RULE_LABELS, ruleFormOf, submittedRule, type RuleForm } from "./rule-form";

export type ClassificationRuleDialogProps = {
  open: boolean;
  onClose: () => void;
  rule: ClassificationRule | null;
  saving: boolean;
  onSubmit: (rule: RuleForm) => void;
};

export function ClassificationRuleDialog(props: ClassificationRuleDialogProps) {
  if (!props.open) return null;
  return <OpenRuleDialog {...props} />;
}

function OpenRuleDialog({ onClose, rule, saving, onSubmit }: ClassificationRuleDialogProps) {
  const { t } = useTranslation("settings");
  const [form, setForm] = useState<RuleForm>(() => ruleFormOf(rule));
  const ids = { pattern: useId(), help: useId(), form: useId() };
  const allowed = canSubmitRule(form.pattern, saving);
  // Something typed but too short says why the submit button is greyed out.
  const tooShort = form.pattern.trim() !== "" && form.pattern.trim().length < MIN_PATTERN_LENGTH;
  const submit = () => {
    if (allowed) onSubmit(submittedRule(form));
  };

  return (
    <Modal
      open
      onClose={onClose}
      title={t(rule ? "rules.dialog.editTitle" : "rules.dialog.addTitle")}
      footer={
        <>
          <button type="button" className={buttonSecondary} onClick={onClose}>
            {t("rules.dialog.cancel")}
          </button>
          <button type="submit" form={ids.form} className={buttonPrimary} disabled={!allowed}>
            {t(rule ? "rules.dialog.saveChanges" : "rules.dialog.addRule")}
          </button>
        </>
      }
    >
      <form
        id={ids.form}
        className="space-y-4"
        onSubmit={(e) => {
          e.preventDefault();
          submit();
        }}
      >
        <div className="space-y-1.5">
          <label htmlFor={ids.pattern} className="text-sm font-medium">
            {t("rules.dialog.pattern")}
          </label>
          <input
            id={ids.pattern}
            data-autofocus=""
            value={form.pattern}
            onChange={(e) => setForm({ ...form, pattern: e.target.value })}
            placeholder={t(`rules.placeholder.${form.match_type}`)}
            aria-describedby={ids.help}
            aria-invalid={tooShort || undefined}
            className={field}
          />
          <p id={ids.help} className="text-xs text-muted-foreground">
            {tooShort ? (
              <span className="block text-destructive">{t("rules.dialog.patternTooShort", { count: MIN_PATTERN_LENGTH })}</span>
            ) : null}
            {t(`rules.help.${form.match_type}`)}
          </p>
        </div>
        <div className="grid gap-4 sm:grid-cols-2">
          <SelectField
            label={t("rules.dialog.matchBy")}
            aria-label={t("rules.dialog.matchBy")}
            value={form.match_type}
            onChange={(v) => setForm({ ...form, match_type: v as RuleForm["match_type"] })}
            options={MATCH_TYPES.map((m) => ({ value: m, label: t(`rules.matchType.${m}`) }))}
          />
          <SelectField
            label={t("rules.dialog.classifyAs")}
            aria-label={t("rules.dialog.classifyAs")}
            value={form.label}
            onChange={(v) => setForm({ ...form, label: v as RuleForm["label"] })}
            options={RULE_LABELS.map((l) => ({
              value: l,
              label: t(`rules.label.${l}`),
              dotColor: l === "productive" ? "var(--color-productive)" : "var(--color-idle)",
            }))}
          />
        </div>
        <div className="flex items-start justify-between gap-4 rounded-md border border-border p-3">
          <div>
            <p className="text-sm font-medium">{t("rules.dialog.active")}</p>
            <p className="text-xs text-muted-foreground">{t("rules.dialog.activeHelp")}</p>
          </div>
          <ToggleSwitch checked={form.is_active} label={t("rules.dialog.active")} onToggle={() => setForm({ ...form, is_active: !form.is_active })} />
        </div>
      </form>
    </Modal>
  );
}
