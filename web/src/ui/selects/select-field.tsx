// `SelectField`: the single choice framed by the labelled field (a caption
// above it, an optional hint and an error message under it).
import { Select, type SelectProps } from "./select";
import { LabelledField, type LabelledFieldProps } from "./labelled-field";

export { LabelledField, type FieldIds, type LabelledFieldProps } from "./labelled-field";

export type SelectFieldProps = SelectProps &
  Pick<LabelledFieldProps, "label" | "required" | "hint" | "error" | "labelClassName" | "data-tour"> & { fieldClassName?: string };

export function SelectField({ label, required, hint, error, id, labelClassName, fieldClassName, "data-tour": dataTour, ...select }: SelectFieldProps) {
  return (
    <LabelledField label={label} required={required} hint={hint} error={error} id={id} className={fieldClassName} labelClassName={labelClassName} data-tour={dataTour}>
      {(ids) => <Select id={ids.id} {...select} />}
    </LabelledField>
  );
}
