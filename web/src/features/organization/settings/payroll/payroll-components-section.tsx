// The company's payroll components, one block each in the service's order,
// with the dialog that adds and edits one, the confirmation before a
// delete, and the defaults of the payroll settings' country.
import { Scale } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useCreatePayrollComponent, useDeletePayrollComponent, usePayrollComponents, useUpdatePayrollComponent } from "../../../../api/resources/company/payroll";
import { payrollComponentDraft, titleWords, type PayrollComponentDraft, type PayrollComponentRecord } from "../../../../domains/payroll/components/payroll-component-rules";
import { asList } from "../../../../domains/company/settings/settings-records";
import { AutoBadge } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsSection } from "../../../../ui/settings-blocks/settings-section";
import { GridItem, RowActions, useMayEditSettings } from "../policy-parts";
import { RecordDeleteConfirm, useRecordListEditing } from "../record-list-editing";
import { AddRecordButton, RecordListBody } from "../record-list-section";
import { CountryDefaultsButton } from "../working-time/country-defaults";
import { PayrollComponentDialog } from "./payroll-component-dialog";

export function PayrollComponentsSection({ payrollCountry }: { payrollCountry: string }) {
  const { t } = useTranslation("organization");
  const k = (key: string, options?: Record<string, unknown>) => t(`payrollComponents.${key}`, options);
  const mayEdit = useMayEditSettings();
  const query = usePayrollComponents();
  const create = useCreatePayrollComponent();
  const update = useUpdatePayrollComponent();
  const remove = useDeletePayrollComponent();
  const list = useRecordListEditing<PayrollComponentRecord, PayrollComponentDraft>({
    draftOf: payrollComponentDraft,
    create,
    update,
    remove,
    toasts: {
      created: [k("payrollComponentCreatedToast"), k("createdToastTitle")],
      updated: [k("payrollComponentUpdatedToast"), k("savedToastTitle")],
      deleted: [k("payrollComponentDeletedToast"), k("deletedToastTitle")],
      createFailed: [k("failedToCreateComponentToast"), k("errorToastTitle")],
      updateFailed: [k("failedToUpdateComponentToast"), k("errorToastTitle")],
      deleteFailed: [k("failedToDeleteComponentToast"), k("errorToastTitle")],
    },
  });
  const components = asList<PayrollComponentRecord>(query.data);
  const actions = mayEdit ? (
    <>
      <CountryDefaultsButton
        country={payrollCountry}
        label={k("loadDefaultsBtn")}
        title={k("loadCountryDefaults")}
        confirmText={k("populateDefaultsConfirm", { country: payrollCountry })}
        confirmLabel={k("yesContinue")}
        toasts={{ success: [k("countryDefaultsPayrollAppliedToast"), k("appliedToastTitle")], failure: [k("failedToApplyCountryDefaultsToast"), k("errorToastTitle")] }}
      />
      <AddRecordButton tour="org-payroll-create" onClick={() => list.open(null)} />
    </>
  ) : null;

  return (
    <div data-tour="org-payroll-components">
      <SettingsSection title={k("payrollComponents")} icon={Scale} flush actions={actions}>
        <RecordListBody
          query={query}
          skeletonRows={4}
          loadFailed={k("failedToLoadComponents")}
          isEmpty={components.length === 0}
          empty={k("noPayrollComponents")}
          emptyHint={k("noPayrollComponentsDesc")}
        >
          <ul className="divide-y divide-border">
            {components.map((component) => (
              <ComponentBlock key={component.id} component={component} mayEdit={mayEdit} onEdit={() => list.open(component)} onDelete={() => list.askDelete(component.id)} />
            ))}
          </ul>
        </RecordListBody>
      </SettingsSection>
      {list.editing ? (
        <PayrollComponentDialog editing={Boolean(list.editing.record)} initial={list.editing.draft} saving={list.saving} onClose={list.close} onSave={list.save} />
      ) : null}
      <RecordDeleteConfirm list={list} title={k("deletePayrollComponent")} description={k("deleteComponentConfirm")} />
    </div>
  );
}

type BlockProps = { component: PayrollComponentRecord; mayEdit: boolean; onEdit: () => void; onDelete: () => void };

function ComponentBlock({ component, mayEdit, onEdit, onDelete }: BlockProps) {
  const { t } = useTranslation("organization");
  const { t: tc } = useTranslation("common");
  const k = (key: string) => t(`payrollComponents.${key}`);
  const name = typeof component.name === "string" ? component.name : "";
  const shown = (value: unknown) => typeof value === "number" && Number.isFinite(value);
  const amounts: Array<[string, unknown, string]> = [
    ["employeeRateLabel", component.employee_rate, "%"],
    ["employerRateLabel", component.employer_rate, "%"],
    ["fixedAmountLabel", component.fixed_amount, ""],
    ["minBaseLabel", component.min_base, ""],
    ["maxBaseLabel", component.max_base, ""],
  ];
  return (
    <li className="flex flex-col gap-2 px-4 py-3">
      <div className="flex items-center gap-2">
        <span className="text-sm font-semibold text-foreground">{name}</span>
        {typeof component.code === "string" && component.code ? <span className="font-mono text-xs text-muted-foreground">({component.code})</span> : null}
        {component.is_mandatory === true ? <AutoBadge /> : null}
        {component.is_active === false ? (
          <span className="rounded-sm bg-muted px-1.5 py-0.5 text-[10px] font-semibold tracking-wide text-muted-foreground uppercase">{k("inactive")}</span>
        ) : null}
        <span className="flex-1" />
        {mayEdit ? <RowActions name={name} onEdit={onEdit} onDelete={onDelete} /> : null}
      </div>
      <div className="grid grid-cols-2 gap-x-4 gap-y-1 lg:grid-cols-4">
        <GridItem label={k("typeLabel")} value={titleWords(component.type)} />
        <GridItem label={k("payerLabel")} value={titleWords(component.payer)} />
        <GridItem label={k("calcLabel")} value={titleWords(component.calculation_type)} />
        <GridItem label={k("preTaxLabel")} value={component.is_pre_tax === true ? tc("yes") : tc("no")} />
        {amounts.map(([label, value, unit]) => (shown(value) ? <GridItem key={label} label={k(label)} value={`${String(value)}${unit}`} /> : null))}
        {typeof component.calculation_order === "number" && component.calculation_order > 0 ? (
          <GridItem label={k("orderLabel")} value={component.calculation_order} />
        ) : null}
      </div>
      {typeof component.description === "string" && component.description ? (
        <p className="border-t border-border pt-2 text-xs text-muted-foreground">{component.description}</p>
      ) : null}
    </li>
  );
}
