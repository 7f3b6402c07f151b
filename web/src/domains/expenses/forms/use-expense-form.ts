// What the three expense dialogs share in their state: the form reset on
// every opening (to the edited record or the defaults) with every section
// closed, the one open section, the section a failed submission opens, and
// the submitting flag that holds the button while the owner saves.
import { zodResolver } from "@hookform/resolvers/zod";
import { useCallback, useEffect, useState } from "react";
import { useForm, type DefaultValues, type FieldValues, type Path, type PathValue } from "react-hook-form";
import type { z } from "zod";

import type { BillableValues } from "../drafts";
import { sectionOfErrors } from "./schemas";
import { toggleSection } from "./form-look";

export type ExpenseFormOptions<V extends FieldValues, S extends string> = {
  open: boolean;
  schema: z.ZodType<V, V>;
  opening: () => V;
  openingKey: unknown;
  sections: readonly (readonly [S, readonly string[]])[];
  onValid: (values: V) => Promise<unknown> | unknown;
};

export function useExpenseForm<V extends FieldValues & BillableValues, S extends string>(options: ExpenseFormOptions<V, S>) {
  const { open, schema, opening, openingKey, sections, onValid } = options;
  const form = useForm<V>({ resolver: zodResolver(schema), defaultValues: opening() as DefaultValues<V> });
  const [section, setSection] = useState<S | null>(null);
  const [submitting, setSubmitting] = useState(false);
  const { reset, setValue } = form;

  useEffect(() => {
    if (!open) return;
    reset(opening());
    setSection(null);
    // `opening` is rebuilt on every render; what it reads is in the key.
  }, [open, openingKey, reset]);

  const submit = form.handleSubmit(
    async (values) => {
      if (submitting) return;
      setSubmitting(true);
      try {
        await onValid(values);
      } finally {
        setSubmitting(false);
      }
    },
    (errors) => {
      const opened = sectionOfErrors(Object.keys(errors), sections);
      if (opened) setSection(opened);
    },
  );

  const setBillable = useCallback(
    (next: Partial<BillableValues>) => {
      for (const [key, v] of Object.entries(next)) setValue(key as Path<V>, v as PathValue<V, Path<V>>, { shouldDirty: true });
    },
    [setValue],
  );

  return { form, section, toggle: (id: S) => setSection((current) => toggleSection(current, id)), submit, submitting, setBillable };
}
