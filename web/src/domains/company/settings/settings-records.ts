// How the company settings panels read an answer: as a list (a bare list, or
// the list under `data`, else empty) of records that each carry `id`.
export { listOf as asList } from "../../../api/resources/rest-resource";
export { withId } from "../../../api/records/identity";
