// The records of the native side's commands about declared places
// (`recent_places`, `check_declarations`), as the front end reads them.

export type SeenPlace = { value: string; minutes: number };
export type RecentPlaces = { apps: SeenPlace[]; hosts: SeenPlace[] };

export type DeclaredInput = {
  project_id: string;
  project_name: string;
  domains: string[];
  apps: string[];
  keywords: string[];
};

export type DeclarationField = "domains" | "apps" | "keywords";

export type DeclarationCheckRow = {
  project_id: string;
  field: DeclarationField;
  value: string;
  status: string;
  code: string;
  detail: string;
};
