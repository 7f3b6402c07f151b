// The asset form's "Asset Information" and "Financial Details" fields.
import type { FieldErrors, UseFormRegister, UseFormSetValue } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { DatePicker } from "../../../ui/pickers/date-picker";
import { Select } from "../../../ui/selects/select";
import type { CompanyAssetFormValues } from "../drafts";
import { ASSET_FORM_STATUSES, ASSET_TYPES, EXPENSE_CURRENCIES } from "../vocabulary";
import { formSubmitted } from "./bill-details-fields";
import { Field, FieldRow, fieldInput } from "./form-look";

export type AssetFieldsProps = {
  register: UseFormRegister<CompanyAssetFormValues>;
  setValue: UseFormSetValue<CompanyAssetFormValues>;
  values: CompanyAssetFormValues;
  errors: FieldErrors<CompanyAssetFormValues>;
};

function useMessage(errors: FieldErrors<CompanyAssetFormValues>) {
  const { t } = useTranslation("expenses");
  return (key: keyof CompanyAssetFormValues) => {
    const m = errors[key]?.message;
    return typeof m === "string" && m ? t(m) : undefined;
  };
}

export function AssetInfoFields({ register, setValue, values, errors }: AssetFieldsProps) {
  const { t } = useTranslation("expenses");
  const message = useMessage(errors);
  return (
    <>
      <FieldRow cols={2}>
        <Field label={t("assetTypeLabel")} htmlFor="as-type" required error={message("assetType")}>
          <Select
            id="as-type"
            value={values.assetType}
            onChange={(v) => setValue("assetType", v, { shouldValidate: formSubmitted(errors) })}
            options={ASSET_TYPES.map((c) => ({ value: c.value, label: t(c.labelKey) }))}
            placeholder={t("actionSelectType")}
          />
        </Field>
        <Field label={t("statusLabel")}>
          <Select value={values.status} onChange={(v) => setValue("status", v)} options={ASSET_FORM_STATUSES.map((s) => ({ value: s, label: t(`${s}Option`) }))} />
        </Field>
      </FieldRow>
      <FieldRow cols={2}>
        <Field label={t("descriptionLabel")} htmlFor="as-description" required error={message("description")}>
          <input id="as-description" className={fieldInput} placeholder={t("assetDescriptionPlaceholder")} {...register("description")} />
        </Field>
        <Field label={t("serialNumberLabel")} htmlFor="as-serial">
          <input id="as-serial" className={fieldInput} placeholder="S/N" {...register("serialNumber")} />
        </Field>
      </FieldRow>
      <FieldRow cols={2}>
        <Field label={t("manufacturerLabel")} htmlFor="as-maker">
          <input id="as-maker" className={fieldInput} placeholder={t("manufacturerPlaceholder")} {...register("manufacturer")} />
        </Field>
        <Field label={t("modelLabel")} htmlFor="as-model">
          <input id="as-model" className={fieldInput} placeholder={t("modelPlaceholder")} {...register("model")} />
        </Field>
      </FieldRow>
    </>
  );
}

export function AssetFinanceFields({ register, setValue, values, errors }: AssetFieldsProps) {
  const { t } = useTranslation("expenses");
  const message = useMessage(errors);
  return (
    <>
      <FieldRow cols={3}>
        <Field label={t("purchaseDateLabel")} required error={message("purchaseDate")}>
          <DatePicker value={values.purchaseDate} onChange={(v) => setValue("purchaseDate", v, { shouldValidate: formSubmitted(errors) })} invalid={Boolean(errors.purchaseDate)} />
        </Field>
        <Field label={t("purchasePriceLabel")} htmlFor="as-price" error={message("purchasePrice")}>
          <input id="as-price" type="number" step="0.01" className={fieldInput} placeholder="0.00" {...register("purchasePrice")} />
        </Field>
        <Field label={t("currencyLabel")}>
          <Select value={values.currency} onChange={(v) => setValue("currency", v)} options={EXPENSE_CURRENCIES.map((c) => ({ value: c, label: t(`${c.toLowerCase()}Option`) }))} />
        </Field>
      </FieldRow>
      <FieldRow cols={2}>
        <Field label={t("depreciationRateLabel")} htmlFor="as-rate">
          <input id="as-rate" type="number" step="1" min={0} max={100} className={fieldInput} {...register("depreciationRate")} />
        </Field>
        <Field label={t("warrantyExpiryLabel")}>
          <DatePicker value={values.warrantyExpiry} onChange={(v) => setValue("warrantyExpiry", v)} />
        </Field>
      </FieldRow>
    </>
  );
}
