import { defineAsyncComponent, type Component } from 'vue'

export const loadNotFoundView = () => import('./NotFoundView.vue')
export const loadServerErrorView = () => import('./ServerErrorView.vue')

export const NotFoundView: Component = defineAsyncComponent(loadNotFoundView)
export const ServerErrorView: Component = defineAsyncComponent(loadServerErrorView)

/** The error view for a status: not-found for 404, the server-error view otherwise. */
export function errorViewFor(statusCode: number): Component {
  return statusCode === 404 ? NotFoundView : ServerErrorView
}
